#include "tools/replay/trace.h"

#include <cstdio>

#include "app/game_state.h"

namespace {

// Bytes 0x80..0xFF that are no valid UTF-8 are written as U+DC80..U+DCFF.
constexpr unsigned UNDECODABLE_BYTE_BASE = 0xDC00;

// The length of the valid UTF-8 sequence at the start of `bytes` (1 to 4),
// or 0: no overlong forms, no surrogates, nothing past U+10FFFF.
size_t Utf8SequenceLength(const unsigned char* bytes, size_t available) {
    const unsigned char lead = bytes[0];
    if (lead < 0x80) return 1;
    // The range of the second byte for each lead byte; later bytes are 0x80..0xBF.
    struct Form {
        unsigned char leadFirst, leadLast, secondFirst, secondLast;
        size_t length;
    };
    static const Form FORMS[] = {
        {0xC2, 0xDF, 0x80, 0xBF, 2}, {0xE0, 0xE0, 0xA0, 0xBF, 3}, {0xE1, 0xEC, 0x80, 0xBF, 3},
        {0xED, 0xED, 0x80, 0x9F, 3}, {0xEE, 0xEF, 0x80, 0xBF, 3}, {0xF0, 0xF0, 0x90, 0xBF, 4},
        {0xF1, 0xF3, 0x80, 0xBF, 4}, {0xF4, 0xF4, 0x80, 0x8F, 4},
    };
    for (const Form& form : FORMS) {
        if (lead < form.leadFirst || lead > form.leadLast) continue;
        if (available < form.length || bytes[1] < form.secondFirst || bytes[1] > form.secondLast) return 0;
        for (size_t i = 2; i < form.length; ++i)
            if (bytes[i] < 0x80 || bytes[i] > 0xBF) return 0;
        return form.length;
    }
    return 0;
}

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
    // Valid UTF-8 is written as it is. A byte that is not part of a valid
    // sequence (a file name is any bytes) becomes the lone surrogate
    // \udcXX, XX being the byte: strict parsers take it, no UTF-8 text can
    // hold it, and Python's "surrogateescape" gives the bytes back.
    void Quote(const std::string& value) {
        text_ += '"';
        const auto* bytes = reinterpret_cast<const unsigned char*>(value.data());
        for (size_t at = 0; at < value.size();) {
            const unsigned char c = bytes[at];
            const size_t sequence = Utf8SequenceLength(bytes + at, value.size() - at);
            if (c == '"' || c == '\\') {
                text_ += '\\';
                text_ += static_cast<char>(c);
            } else if (c < 0x20) {
                Escape(c);
            } else if (sequence == 0) {
                Escape(UNDECODABLE_BYTE_BASE + c);
            } else {
                text_.append(value, at, sequence);
                at += sequence;
                continue;
            }
            ++at;
        }
        text_ += '"';
    }
    void Escape(unsigned codeUnit) {
        char escaped[8];
        std::snprintf(escaped, sizeof escaped, "\\u%04x", codeUnit);
        text_ += escaped;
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
