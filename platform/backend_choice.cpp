// The one place a backend is chosen. Each backend's own files define its
// function below; a port to another machine adds its files and names its
// backend as the players' one.
#include "platform/backend.h"
#include "platform/headless.h"

Backend& HeadlessBackend();
// The browser build plays in the page (web_backend.cpp), every other build on SDL.
#if defined(__EMSCRIPTEN__)
Backend& BrowserBackend();
#else
Backend& SdlBackend();
#endif

namespace {

#if defined(__EMSCRIPTEN__)
Backend& PlayersBackend() { return BrowserBackend(); }
#else
Backend& PlayersBackend() { return SdlBackend(); }
#endif

Backend* headlessChosen = nullptr;

}  // namespace

void KitUseHeadless() { headlessChosen = &HeadlessBackend(); }

Backend& ChosenBackend() { return headlessChosen ? *headlessChosen : PlayersBackend(); }

void ResetBackendChoice() { headlessChosen = nullptr; }
