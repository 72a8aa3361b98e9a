// Release of any kind of handle, told apart by its range.
#include "platform/internal.h"
#include "platform/kit.h"

// Called by the asset releases at shut-down for every handle that loaded.
int KitDeleteHandle(int handle, int /*flags*/) {
    if (handle < 0) return -1;
    bool released = false;
    if (handle < SOUND_HANDLE_BASE)
        released = ReleaseImageHandle(handle);
    else if (handle < FONT_HANDLE_BASE)
        released = ReleaseSoundHandle(handle);
    else if (handle < FONT_HANDLE_BASE + HANDLE_RANGE)
        released = ReleaseFontHandle(handle);
    return released ? 0 : -1;
}
