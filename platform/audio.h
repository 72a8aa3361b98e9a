#pragma once
// Inside the kit's sound: the volume law and a view of a handle's playback
// buffers, shared by the sound code and its tests. The game never includes it.
#include <cstdint>
#include <vector>

// Gain of a kit volume in hundredths of a decibel: 10*log10(volume/255),
// truncated toward zero; 255 or more is 0. Only meaningful for volume > 0.
int KitVolumeGainCentiDb(int volume);
// The audio output's linear level (0..AUDIO_FULL_LEVEL, 128) for a kit
// volume: silence at 0 or less, otherwise 128 * 10^(gain/20), rounded.
int KitVolumeToMixerLevel(int volume);

// The output channels of an in-memory sound's buffers, in buffer order; empty
// for a streamed sound or a handle that is not live.
std::vector<int> SoundBufferChannels(int handle);
// An in-memory sound's samples as the output plays them (16-bit, its channels
// interleaved); empty for a streamed sound or a handle that is not live.
std::vector<int16_t> SoundSamples(int handle);
