// The one place a backend is chosen. Each backend's own files define its
// function below; a port to another machine adds its files and names its
// backend as the players' one.
#include "platform/backend.h"
#include "platform/headless.h"

Backend& SdlBackend();
Backend& HeadlessBackend();

namespace {

Backend& PlayersBackend() { return SdlBackend(); }

Backend* headlessChosen = nullptr;

}  // namespace

void KitUseHeadless() { headlessChosen = &HeadlessBackend(); }

Backend& ChosenBackend() { return headlessChosen ? *headlessChosen : PlayersBackend(); }

void ResetBackendChoice() { headlessChosen = nullptr; }
