// Start-up: from process start to the first presented frame of the real
// game on the headless kit, against decoding the same PNG and WAV files and
// nothing else: libpng straight into RGBA and the PCM samples of each WAV
// read out of its data chunk, kept in memory as a game keeps what it loads. The kit's own loaders are timed as well.
// Each measurement is a fresh process; the parent takes the clock before fork and the child reports the moment of its
// first flip on the same system-wide clock.
//
//   drumash-bench-startup [RUNS]     prints one JSON object of medians (ms)
//
// Run in the data folder.
#include <png.h>
#include <sys/wait.h>
#include <unistd.h>

#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/shell.h"
#include "assets/fonts.h"
#include "assets/image_bank.h"
#include "assets/sound_bank.h"
#include "assets/sound_modes.h"
#include "bench/clocks.h"
#include "platform/headless.h"
#include "platform/kit.h"

namespace {

constexpr uint32_t SEED = 5489;
constexpr int DEFAULT_RUNS = 30;

void Report(const char* name, double value) {
    std::printf("%s %.4f\n", name, value);
    std::fflush(stdout);
}

// The whole game as the replay tool runs it, ended at its first flip.
int FirstFrameChild() {
    Report("main", NowMs());
    Report("main_cpu", CpuMs());
    // The first KitProcessMessages comes once every asset is loaded and the state made.
    KitSetMessageHook([]() {
        static bool first = true;
        if (first) Report("ready", NowMs());
        first = false;
    });
    KitSetFlipHook([]() {
        double cpu = CpuMs();
        Report("flip", NowMs());
        Report("flip_cpu", cpu);
        _exit(0);
    });
    KitUseHeadless();
    const char* args[] = {"drumash"};
    return RunGame(1, args, SEED);
}

using Decoded = std::vector<std::unique_ptr<uint8_t[]>>;

// One PNG file into 8-bit RGBA, as libpng decodes it.
bool DecodePngFile(const char* path, Decoded& kept) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path)) return false;
    image.format = PNG_FORMAT_RGBA;
    kept.emplace_back(new uint8_t[PNG_IMAGE_SIZE(image)]);
    bool done = png_image_finish_read(&image, nullptr, kept.back().get(), 0, nullptr);
    png_image_free(&image);
    return done;
}

uint32_t LittleEndian32(const char* p) {
    return uint32_t(uint8_t(p[0])) | uint32_t(uint8_t(p[1])) << 8 | uint32_t(uint8_t(p[2])) << 16 |
           uint32_t(uint8_t(p[3])) << 24;
}

// The PCM samples of one WAV file, copied out of its data chunk.
bool DecodeWavFile(const char* path, Decoded& kept) {
    std::ifstream file(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) return false;
    for (size_t at = 12; at + 8 <= bytes.size();) {
        uint32_t size = LittleEndian32(&bytes[at + 4]);
        if (bytes.compare(at, 4, "data") == 0) {
            size = std::min<uint32_t>(size, uint32_t(bytes.size() - at - 8));
            kept.emplace_back(new uint8_t[size]);
            std::memcpy(kept.back().get(), &bytes[at + 8], size);
            return true;
        }
        at += 8 + size + (size & 1);
    }
    return false;
}

// The same picture and sound files with the plain decoders, nothing else timed.
int RawDecodeChild() {
    double start = NowMs(), startCpu = CpuMs();
    int failures = 0;
    Decoded kept;
    for (int32_t slot = 0; slot < PICTURE_FILE_COUNT; ++slot)
        failures += !DecodePngFile(PicturePath(slot).c_str(), kept);
    for (const STAGE_ROW& stage : STAGES) failures += !DecodePngFile(stage.picture, kept);
    double pictures = NowMs();
    for (const char* path : SOUND_FILES) failures += !DecodeWavFile(path, kept);
    double end = NowMs(), endCpu = CpuMs();
    if (failures) return 1;
    Report("decode", end - start);
    Report("decode_cpu", endCpu - startCpu);
    Report("decode_png", pictures - start);
    Report("decode_wav", end - pictures);
    return 0;
}

// The same files through the kit's loaders, nothing else timed.
int KitDecodeChild() {
    KitUseHeadless();
    if (KitInit() != 0) return 1;
    double start = NowMs(), startCpu = CpuMs();
    for (int32_t slot = 0; slot < PICTURE_FILE_COUNT; ++slot) KitLoadImage(PicturePath(slot).c_str(), 0);
    for (const STAGE_ROW& stage : STAGES) KitLoadImage(stage.picture, 0);
    double pictures = NowMs();
    KitSetSoundLoadMode(LOAD_DECODED);
    for (const char* path : SOUND_FILES) KitLoadSound(path, PLAYBACK_BUFFERS, NEW_HANDLE);
    double end = NowMs(), endCpu = CpuMs();
    Report("kit_decode", end - start);
    Report("kit_decode_cpu", endCpu - startCpu);
    Report("kit_decode_png", pictures - start);
    Report("kit_decode_wav", end - pictures);
    KitEnd();
    return 0;
}

// Where a start-up goes: the kit, then each step of the assets' loading.
int PhasesChild() {
    double t = NowMs();
    auto lap = [&](const char* name) {
        double now = NowMs();
        Report(name, now - t);
        t = now;
    };
    KitUseHeadless();
    if (KitInit() != 0) return 1;
    lap("phase_kit_init");
    LoadImageBank();
    LoadBackgrounds();
    lap("phase_pictures");
    RegisterFontFile();
    LoadFonts();
    lap("phase_fonts");
    ScanBgm();
    lap("phase_music");
    LoadSoundBank();
    lap("phase_sounds");
    ReleaseAssets();
    KitEnd();
    lap("phase_shut_down");
    return 0;
}

// Runs this program again in `mode` and returns its reports; the moments
// "main", "ready" and "flip" become times since just before the fork.
std::map<std::string, double> RunChild(const char* self, const char* mode) {
    int out[2];
    if (pipe(out) != 0) std::exit(1);
    double start = NowMs();
    pid_t pid = fork();
    if (pid == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        execl(self, self, mode, static_cast<char*>(nullptr));
        _exit(127);
    }
    close(out[1]);
    std::string text;
    char buffer[512];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) text.append(buffer, size_t(n));
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    std::map<std::string, double> values;
    char name[64];
    double value;
    for (const char* p = text.c_str(); std::sscanf(p, "%63s %lf", name, &value) == 2;) {
        values[name] = value;
        p = std::strchr(p, '\n');
        if (!p) break;
        ++p;
    }
    if (values.count("main")) values["main"] -= start;
    if (values.count("flip")) values["flip"] -= start;
    if (values.count("ready")) values["ready"] -= start;
    return values;
}

double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "--first-frame") == 0) return FirstFrameChild();
    if (argc == 2 && std::strcmp(argv[1], "--decode") == 0) return RawDecodeChild();
    if (argc == 2 && std::strcmp(argv[1], "--kit-decode") == 0) return KitDecodeChild();
    if (argc == 2 && std::strcmp(argv[1], "--phases") == 0) return PhasesChild();
    int runs = argc >= 2 ? std::atoi(argv[1]) : DEFAULT_RUNS;
    if (runs < 1) runs = DEFAULT_RUNS;

    // The kinds of run take turns, so that the machine's load falls on all alike.
    std::map<std::string, std::vector<double>> samples;
    for (int run = 0; run < runs; ++run)
        for (const char* mode : {"--first-frame", "--decode", "--kit-decode", "--phases"})
            for (const auto& [name, value] : RunChild("/proc/self/exe", mode)) samples[name].push_back(value);

    std::printf("{\"runs\": %d", runs);
    for (const auto& [name, values] : samples) std::printf(", \"%s\": %.3f", name.c_str(), Median(values));
    std::printf("}\n");
    return 0;
}
