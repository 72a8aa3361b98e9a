#pragma once
// A throw-away working folder for asset tests, and the small valid (or
// deliberately broken) files to put in it.
#include <filesystem>
#include <string>

#include "tests/support/temp_folder.h"

// An empty temporary folder made the working folder, as data/ is for the
// game; the old working folder comes back and the folder goes away with the
// object.
class TempWorkingFolder {
public:
    TempWorkingFolder() : inFolder_(folder_.path()) {}

private:
    TempFolder folder_;
    WorkingFolder inFolder_;
};

// Each writes its file at `path` (relative to the working folder), creating
// the folders on the way.
void WriteValidPng(const std::string& path);
void WriteValidWav(const std::string& path);
void WriteGarbage(const std::string& path);
// A valid MP3 or Ogg Vorbis track made by lame or oggenc; false when the tool
// is not installed (the file is then not written).
bool WriteValidMp3(const std::string& path);
bool WriteValidOgg(const std::string& path);

// Writes every picture and every sound-bank file the game loads.
void WriteAllPicturesAndSounds();
