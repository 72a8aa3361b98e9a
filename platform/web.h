#pragma once
// Controls of the browser backend (web_backend.cpp) for the browser build's
// entry points (web/main.cpp). The page itself reaches the backend through
// the functions it exports: WebKeyEvent and WebKeysReleased.

// Every sound call goes into the call record, as on the headless backend:
// for tests that compare the page's sounds with a native run.
void WebRecordEverySoundCall(bool on);
