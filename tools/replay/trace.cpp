#include "tools/replay/trace.h"

#include <cstdio>

#include "app/game_state.h"

namespace {

// Builds one JSON object field by field, in the order they are added.
class JsonObject {
public:
    JsonObject& Int(const char* key, long long value) {
        Key(key);
        text_ += std::to_string(value);
        return *this;
    }
    JsonObject& String(const char* key, const std::string& value) {
        Key(key);
        Quote(value);
        return *this;
    }
    JsonObject& Raw(const char* key, const std::string& json) {
        Key(key);
        text_ += json;
        return *this;
    }
    std::string Close() { return text_ + "}"; }

private:
    void Key(const char* key) {
        text_ += text_.size() > 1 ? ",\"" : "\"";
        text_ += key;
        text_ += "\":";
    }
    void Quote(const std::string& value) {
        text_ += '"';
        for (unsigned char c : value) {
            if (c == '"' || c == '\\') {
                text_ += '\\';
                text_ += static_cast<char>(c);
            } else if (c < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
                text_ += escaped;
            } else {
                text_ += static_cast<char>(c);
            }
        }
        text_ += '"';
    }
    std::string text_ = "{";
};

std::string AudioJson(const std::vector<KitCall>& audio) {
    std::string json = "[";
    for (const KitCall& call : audio) {
        std::string entry;
        if (call.op == "PlaySound")
            entry = JsonObject().String("play", call.text).Int("type", call.args.at(1)).Close();
        else if (call.op == "StopSound")
            entry = JsonObject().String("stop", call.text).Close();
        else
            continue;  // volume settings are not part of the trace
        if (json.size() > 1) json += ',';
        json += entry;
    }
    return json + "]";
}

std::string SelectJson(const SELECT_MENU_RECORD& menu) {
    return JsonObject()
        .Int("phase", menu.phase)
        .Int("cursor1P", menu.cursor1P)
        .Int("cursor2P", menu.cursor2P)
        .Int("decided1P", menu.decided1P)
        .Int("decided2P", menu.decided2P)
        .Int("stageCursor", menu.stageCursor)
        .Close();
}

std::string FighterJson(const PLAYER& fighter) {
    return JsonObject()
        .String("name", fighter.Name())
        .Int("maxHp", fighter.MaxHp())
        .Int("side", fighter.side)
        .Int("hp", fighter.hp)
        .Int("hpShown", fighter.hpShown)
        .Int("pos", fighter.pos)
        .Int("state", fighter.state)
        .Int("stateTime", fighter.stateTime)
        .Int("command", fighter.command)
        .Int("special", fighter.special)
        .Int("stepDelta", fighter.stepDelta)
        .Int("downTime", fighter.downTime)
        .Int("attackId", fighter.attackId)
        .Int("hitMode", fighter.hitMode)
        .Int("frozen", fighter.frozen)
        .Int("noDamage", fighter.noDamage)
        .Close();
}

// The battle is reported once a battle start has created the fighters.
std::string BattleJson(const BATTLE_RECORD& battle) {
    if (!battle.player1.Exists()) return "null";
    return JsonObject()
        .Int("phase", battle.phase)
        .Int("phaseTime", battle.phaseTime)
        .Int("round", battle.round)
        .Int("wins1", battle.wins1)
        .Int("wins2", battle.wins2)
        .Int("roundTimer", battle.roundTimer)
        .Int("stage", battle.stage.index)
        .Raw("p1", FighterJson(battle.player1))
        .Raw("p2", FighterJson(battle.player2))
        .Close();
}

}  // namespace

std::string TraceLine(int frame, const GAME_STATE& game, const std::vector<KitCall>& audio) {
    return JsonObject()
               .Int("frame", frame)
               .Int("scene", game.scene)
               .Raw("audio", AudioJson(audio))
               .Raw("select", SelectJson(game.select))
               .Raw("battle", BattleJson(game.battle))
               .Close() +
           "\n";
}
