// A landed attack: damage by hitMode, the knock-down, the hissatsu unlock.
#include "assets/sound_bank.h"
#include "fighters/attack_table.h"
#include "fighters/player.h"

namespace {

// Damage as this victim's hitMode takes it: full, four thirds during a
// wind-up, half while already down. Divisions truncate toward zero.
int32_t HpAfterHit(int32_t hp, int32_t damage, int32_t hitMode) {
    switch (hitMode) {
        case HIT_NORMAL: return hp - damage;
        case HIT_COUNTER: return hp + ((-damage * 4) / 3);
        case HIT_REELING: return hp - (damage / 2);
        default: return hp;
    }
}

}  // namespace

void PLAYER::TakeHit(int32_t row, int32_t lo, int32_t hi) {
    if (hitMode == HIT_IMMUNE) return;
    if (pos < lo || pos > hi) return;
    const ATTACK_DATA& attack = AttackRow(row);

    if (!noDamage) hp = HpAfterHit(hp, attack.damage, hitMode);

    // Whatever the victim was doing is cut off; an attack it announced this
    // frame was already taken by the battle and still lands.
    downTime = attack.downTime;
    state = attack.reaction;
    hitMode = HIT_REELING;
    stateTime = 0;
    command = COMMAND_NONE;

    if (hp <= 0) {
        hp = 0;
    } else if (hp <= MaxHp() / 2 && special == SPECIAL_LOCKED) {
        special = SPECIAL_READY;
        PlaySoundEffect(SE_FIRE);
    }
    PlaySoundEffect(attack.sound);
}
