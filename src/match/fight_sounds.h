#pragma once

// The sounds of a fight: one file of a group is drawn for each attack.

#include <array>
#include <string_view>

namespace corvale {

inline constexpr std::array<std::string_view, 3> FistHitSounds = {"fisthit1.wav", "fisthit2.wav",
                                                                  "fisthit3.wav"};
inline constexpr std::array<std::string_view, 6> SwordHitSounds = {
    "swordhit1.wav", "swordhit2.wav", "swordhit3.wav",
    "swordhit4.wav", "swordhit5.wav", "swordhit6.wav"};
inline constexpr std::array<std::string_view, 5> BlockSounds = {
    "swordblock1.wav", "swordblock2.wav", "swordblock3.wav", "swordblock4.wav", "sword.wav"};
inline constexpr std::array<std::string_view, 4> MissSounds = {"miss1.wav", "miss2.wav",
                                                               "miss3.wav", "miss4.wav"};
// Crowd roars are music tracks: a new one replaces the track playing.
inline constexpr std::array<std::string_view, 4> CrowdRoarTracks = {
    "roarhard.mp3", "roarsmaller.mp3", "roarloud.mp3", "roarloud2.mp3"};

inline constexpr std::string_view DeathSound = "death.wav";
inline constexpr std::string_view HurtSound = "hurt.wav";
inline constexpr std::string_view LionSound = "lion.wav";
inline constexpr std::string_view StartSignalSound = "sword.wav";
inline constexpr std::string_view ArenaTrack = "roarhard.mp3";

}  // namespace corvale
