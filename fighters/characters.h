/*
 * Declares twelve PLAYER subclasses that differ only in their names; each gets the same nine
 * overrides (drawing, the start and update steps of each of its three moves, its maximum hit
 * points and its name) from one macro, which is undefined once the list ends so it does not reach
 * files that include this header.
 */
#pragma once
// The twelve playable characters. Each is its data table (character_data.h)
// plus these overrides, which hand that table to PLAYER's generic move and
// drawing routines.
#include "fighters/player.h"

// Each class needs a definition for all nine members it declares here; a member added to this
// macro must be added to every class, and the trailing backslashes must stay unbroken.
#define DRUMASH_CHARACTER_OPERATIONS         \
    void Draw() override;                    \
    void UpdateJaku() override;              \
    void UpdateKyou() override;              \
    void UpdateHissatsu() override;          \
    void StartJaku() override;               \
    void StartKyou() override;               \
    void StartHissatsu() override;           \
    int32_t MaxHp() const override;          \
    const char* Name() const override;

// The public label makes the nine overrides public in each class, whatever access PLAYER gives
// them.
class CHARA_TAKASHI : public PLAYER { public: DRUMASH_CHARACTER_OPERATIONS };
class CHARA_KENTA : public PLAYER { public: DRUMASH_CHARACTER_OPERATIONS };
class CHARA_JOHNSON : public PLAYER { public: DRUMASH_CHARACTER_OPERATIONS };
class CHARA_GARCIA : public PLAYER { public: DRUMASH_CHARACTER_OPERATIONS };
class CHARA_WANG : public PLAYER { public: DRUMASH_CHARACTER_OPERATIONS };
class CHARA_LYNDEM : public PLAYER { public: DRUMASH_CHARACTER_OPERATIONS };
class CHARA_NGUYEN : public PLAYER { public: DRUMASH_CHARACTER_OPERATIONS };
class CHARA_YUKO : public PLAYER { public: DRUMASH_CHARACTER_OPERATIONS };
class CHARA_HECKLER : public PLAYER { public: DRUMASH_CHARACTER_OPERATIONS };
class CHARA_ICHI : public PLAYER { public: DRUMASH_CHARACTER_OPERATIONS };
class CHARA_COX : public PLAYER { public: DRUMASH_CHARACTER_OPERATIONS };
class CHARA_MICHAEL : public PLAYER { public: DRUMASH_CHARACTER_OPERATIONS };

#undef DRUMASH_CHARACTER_OPERATIONS
