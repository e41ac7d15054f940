/*
 * Moves every playing source on by real time in one frame hook, and brings the device's channels
 * in line with the sources in another. `Start` and `Halt` set a source's state, and a started
 * source gets its channel only at the next `Synchronise`. The clock alone decides when a source
 * ends, so a source without a channel runs and stops like the others.
 */
#include "engine/audio/Mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Time.h"

namespace drevomil {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kOutputChannels = 2;
constexpr int kBufferFrames = 1024;
/// Sources beyond this many at once play silently.
constexpr int kMixingChannels = 48;
constexpr float kFullPan = 255;
/// The channel of a source that the device could not take; it goes on by the clock alone.
constexpr int kSilent = -2;
/// Frames that add up to a clip's length must not miss its end by a rounding error.
constexpr float kSlackSeconds = 1e-5f;

int DeviceVolume(float volume) { return RoundToInt(Clamp01(volume) * MIX_MAX_VOLUME); }

}  // namespace

Placement PlaceSound(const Vector3& listener, const Vector3& right, const Vector3& source, float spatialBlend,
                     float minDistance) {
  const float blend = Clamp01(spatialBlend);
  const Vector3 offset = source - listener;
  const float distance = Length(offset);
  // Kept above 0, so that a source exactly at the listener does not lead to a division by zero.
  const float reach = std::max(minDistance, 1e-3f);
  const float attenuation = distance <= reach ? 1 : reach / distance;
  // Within `reach` the side shrinks evenly towards 0, so a sound that passes through the listener
  // does not jump from one ear to the other.
  const float side = Clamp(glm::dot(offset, right) / std::max(distance, reach), -1.f, 1.f);
  return {Lerp(1.f, attenuation, blend), side * blend};
}

Mixer::Mixer() {
  Engine::Current().AddHook(FramePhase::Input, [this] { Advance(); });
  Engine::Current().AddHook(FramePhase::Draw, [this] { Synchronise(); });
}

Mixer::~Mixer() {
  if (!deviceOpen_) return;
  // Channels stop before their chunks are freed, and the chunks go before the device closes. A
  // null chunk, kept for a clip that failed to load, is accepted by `Mix_FreeChunk`.
  Mix_HaltChannel(-1);
  for (const auto& [location, chunk] : chunks_) Mix_FreeChunk(chunk);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool Mixer::OpenDevice() {
  if (deviceOpen_) return true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Warning("No sound: {}", SDL_GetError());
    return false;
  }
  if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kOutputChannels, kBufferFrames) != 0) {
    Log::Warning("No sound: {}", Mix_GetError());
    // Undone here because the destructor cleans up only after a device was opened.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Mix_AllocateChannels(kMixingChannels);
  owners_.resize(kMixingChannels);
  deviceOpen_ = true;
  return true;
}

void Mixer::Start(AudioSource& source) {
  // Gives back the channel of an earlier playback, so that `Synchronise` starts the clip afresh.
  Halt(source);
  source.state_ = AudioSource::State::Playing;
  source.playing_ = source.clip;
  source.looping_ = source.loop;
  source.position_ = 0;
  // A source that was stopped and started again within a frame is still listed. Listed twice, its
  // clock would run at double speed.
  if (std::ranges::find(sources_, &source, &Ref<AudioSource>::Get) == sources_.end())
    sources_.emplace_back(&source);
}

void Mixer::Halt(AudioSource& source) {
  if (source.channel_ >= 0 && owners_[source.channel_] == Ref(&source)) {
    Mix_HaltChannel(source.channel_);
    owners_[source.channel_] = nullptr;
  }
  source.channel_ = -1;
  source.state_ = AudioSource::State::Stopped;
  source.position_ = 0;
}

bool Mixer::IsHolding() const { return paused || Engine::Current().IsPaused(); }

void Mixer::Advance() {
  // Stopped sources are removed here and not in `Halt`, because the loop below calls `Halt` while
  // it goes through the list.
  std::erase_if(sources_, [](const Ref<AudioSource>& source) {
    return !source || source->state_ == AudioSource::State::Stopped;
  });
  if (IsHolding()) return;
  for (const Ref<AudioSource>& source : sources_) {
    if (source->state_ != AudioSource::State::Playing) continue;
    const float length = source->playing_->length;
    source->position_ += Time::RealDelta();
    if (source->position_ + kSlackSeconds < length) continue;
    if (source->looping_ && length > 0) {
      // Keeps the overshoot: 2.1 seconds into a clip of 2 becomes 0.1. A clip of length 0 cannot
      // be wrapped and stops even when it loops.
      source->position_ = Repeat(source->position_, length);
    } else {
      Halt(*source);
    }
  }
}

void Mixer::Synchronise() {
  if (!deviceOpen_) return;
  Mix_MasterVolume(DeviceVolume(volume));
  const bool holding = IsHolding();
  for (const Ref<AudioSource>& source : sources_) {
    if (source && source->state_ != AudioSource::State::Stopped) SynchroniseChannel(*source, holding);
  }
}

void Mixer::SynchroniseChannel(AudioSource& source, bool holding) {
  // Only a source not yet offered to the device has -1. `kSilent` differs from it, so a refused
  // source is not tried again every frame.
  if (source.channel_ == -1) {
    Mix_Chunk* chunk = ChunkOf(*source.playing_);
    // Without a free channel, or with a clip that the device cannot read, the source goes on silently.
    const int channel = chunk ? Mix_PlayChannel(-1, chunk, source.looping_ ? -1 : 0) : -1;
    source.channel_ = channel < 0 ? kSilent : channel;
    if (channel >= 0) {
      // The device reuses a channel once its sound has ended, even if the earlier source's clock
      // has a little left. That source must let go, or it would set the volume and pause of the
      // new sound.
      if (const Ref<AudioSource> earlier = owners_[channel]) earlier->channel_ = kSilent;
      owners_[channel] = &source;
    }
  }
  const int channel = source.channel_;
  if (channel < 0) return;
  const bool hold = holding || source.state_ == AudioSource::State::Paused;
  if (hold != (Mix_Paused(channel) != 0)) hold ? Mix_Pause(channel) : Mix_Resume(channel);

  // The defaults, full gain and no pan, hold for a source that is not placed or when there is no
  // active listener.
  Placement placement;
  if (listener && listener->IsActiveAndEnabled() && source.spatialBlend > 0) {
    const SceneObject& hearing = listener->Object();
    placement = PlaceSound(hearing.Position(), hearing.Right(), source.Object().Position(),
                           source.spatialBlend, source.minDistance);
  }
  Mix_Volume(channel, DeviceVolume(source.volume * placement.gain));
  // Panning only lowers the far side: a pan of 0.5 gives 127 on the left and 255 on the right, and
  // a pan of 0 leaves both at 255.
  const auto left = static_cast<Uint8>(kFullPan * std::min(1.f, 1 - placement.pan));
  const auto right = static_cast<Uint8>(kFullPan * std::min(1.f, 1 + placement.pan));
  Mix_SetPanning(channel, left, right);
}

Mix_Chunk* Mixer::ChunkOf(const AudioClip& clip) {
  const auto found = chunks_.find(clip.file.location);
  if (found != chunks_.end()) return found->second;
  Mix_Chunk* chunk = Mix_LoadWAV(clip.file.location.c_str());
  if (!chunk) Log::Error("{}: {}", clip.file.name, Mix_GetError());
  // A failure is stored as null too, so an unreadable file is tried and logged once only.
  return chunks_[clip.file.location] = chunk;
}

}  // namespace drevomil
