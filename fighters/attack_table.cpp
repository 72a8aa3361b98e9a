#include "fighters/attack_table.h"

#include "assets/sound_bank.h"
#include "fighters/player.h"

// Three rows per character, in roster order: jaku, kyou, hissatsu.
const ATTACK_DATA ATTACK_TABLE[ATTACK_ROWS] = {
    // damage, reach, downTime, reaction, sound
    {450, 1, 21, STATE_DOWN, SE_JAKU_PUNCH},              // TAKASHI
    {900, 2, 60, STATE_DOWN, SE_KYOU_KICK},
    {900, 2, 103, STATE_HISSATSU_DOWN0, SE_HADOU},
    {450, 1, 19, STATE_DOWN, SE_JAKU_PUNCH},              // KENTA
    {900, 2, 69, STATE_DOWN, SE_KYOU_KICK},
    {900, 1, 83, STATE_HISSATSU_DOWN1, SE_SP_DAGEKI},
    {450, 1, 21, STATE_DOWN, SE_JAKU_PUNCH},              // JOHNSON
    {450, 2, 48, STATE_DOWN, SE_JAKU_PUNCH},
    {900, 1, 53, STATE_HISSATSU_DOWN1, SE_SP_DAGEKI},
    {900, 1, 26, STATE_DOWN, SE_KYOU_PUNCH},              // GARCIA
    {1800, 2, 103, STATE_DOWN, SE_KYOU_KICK},
    {1350, 1, 106, STATE_HISSATSU_DOWN2, SE_SP_DAGEKI},
    {600, 1, 21, STATE_DOWN, SE_JAKU_PUNCH},              // WANG
    {1200, 2, 63, STATE_DOWN, SE_KYOU_KICK},
    {1200, 1, 63, STATE_HISSATSU_DOWN2, SE_SP_DAGEKI},
    {450, 1, 27, STATE_DOWN, SE_JAKU_KICK},               // LYNDEM
    {900, 3, 71, STATE_DOWN, SE_KYOU_KICK},
    {900, 2, 94, STATE_HISSATSU_DOWN0, SE_HADOU},
    {450, 1, 21, STATE_DOWN, SE_JAKU_KICK},               // NGUYEN
    {450, 1, 25, STATE_DOWN, SE_JAKU_PUNCH},
    {900, 1, 103, STATE_HISSATSU_DOWN1, SE_SP_DAGEKI},
    {450, 1, 21, STATE_DOWN, SE_BINTA},                   // YUKO
    {450, 1, 45, STATE_DOWN, SE_JAKU_KICK},
    {900, 2, 69, STATE_HISSATSU_DOWN0, SE_HADOU},
    {450, 1, 23, STATE_DOWN, SE_JAKU_KICK},               // HECKLER
    {900, 1, 63, STATE_DOWN, SE_KYOU_PUNCH},
    {900, 1, 83, STATE_HISSATSU_DOWN1, SE_SP_DAGEKI},
    {900, 1, 81, STATE_HISSATSU_DOWN1, SE_SP_DAGEKI},     // ICHI
    {450, 2, 73, STATE_DOWN, SE_JAKU_KICK},
    {900, 2, 121, STATE_HISSATSU_DOWN0, SE_HADOU},
    {450, 1, 27, STATE_DOWN, SE_JAKU_KICK},               // COX
    {900, 6, 100, STATE_DOWN, SE_SHOT},
    {900, 1, 64, STATE_HISSATSU_DOWN2, SE_SP_DAGEKI},
    {450, 1, 24, STATE_DOWN, SE_JAKU_PUNCH},              // MICHAEL
    {450, 1, 19, STATE_DOWN, SE_JAKU_KICK},
    {900, 1, 83, STATE_HISSATSU_DOWN1, SE_SP_DAGEKI},
};
