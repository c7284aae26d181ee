/*
 * Performs a score as one channel of sound. Every voice starts at time zero and is added to a
 * shared mix, note by note, with notes played by its Instrument. The echo is laid over the
 * finished mix, which EncodeWave then scales and encodes.
 */
#include "Sound/Score.h"

#include "Platform/Runtime/Strings.h"
#include "Sound/Instrument.h"

#include <fmt/format.h>

#include <cmath>
#include <map>

namespace ContentTool {

using namespace Platform;

namespace {

constexpr double LONGEST_SECONDS = 600;

double Frequency(std::string_view note) {
    // A letter's position is its distance from C in semitones, with blanks for the black keys: C
    // is 0, F is 5, A is 9.
    constexpr std::string_view SEMITONES = "C D EF G A B";
    const std::size_t letter = note.size() < 2 ? note.npos : SEMITONES.find(note.front());
    const auto octave = letter == note.npos ? std::nullopt : ParseNumber<int>(note.substr(note.size() - 1));
    const std::string_view sign = octave ? note.substr(1, note.size() - 2) : "?";
    if (sign != "" && sign != "#" && sign != "b")
        throw DataError(fmt::format("\"{}\" is not a note", note));
    // C5 gives 12 + 0 - 9 = 3 semitones above A4, about 523.25 Hz. F#4 gives 0 + 5 - 9 + 1 = -3,
    // about 370 Hz.
    const int aboveConcertA = (*octave - 4) * 12 + static_cast<int>(letter) - 9 + (sign == "#") - (sign == "b");
    return 440 * std::exp2(aboveConcertA / 12.0);
}

void Mix(const Samples& sound, double start, float volume, Samples& mix) {
    const auto offset = static_cast<std::size_t>(start * SAMPLE_RATE);
    // The mix grows to hold a late sound but never shrinks for a short one.
    mix.resize(std::max(mix.size(), offset + sound.size()));
    for (std::size_t i = 0; i < sound.size(); ++i)
        mix[offset + i] += sound[i] * volume;
}

void Perform(const Score::Voice& voice, double beat, Samples& mix) {
    const Instrument& instrument = Instrument::Named(voice.instrument);
    // A note repeated at the same length is synthesized once and mixed in again from here.
    std::map<std::pair<std::string_view, double>, Samples> played;
    double time = 0;
    for (const std::string& line : voice.notes) {
        for (const std::string_view word : Split(line, ' ')) {
            if (word.empty() || word == "|")
                continue;
            const auto parts = Split(word, ':');
            // At a tempo of 120 a beat is 0.5 seconds, so "C5:2" is held for one second. A length
            // that cannot be read becomes 0 and fails the next check.
            const double held = beat * (parts.size() == 1 ? voice.step : ParseNumber<double>(parts[1]).value_or(0));
            // Written as a negation so that a length that is not a number is refused as well.
            if (!(held > 0 && time + held < LONGEST_SECONDS))
                throw DataError(fmt::format("\"{}\" has no usable length", word));
            for (const std::string_view note : Split(parts[0], '+')) {
                if (note == "-")
                    continue;
                Samples& sound = played[{note, held}];
                if (sound.empty())
                    sound = instrument.Play(Frequency(note), held);
                Mix(sound, time, voice.volume, mix);
            }
            // Time moves on once a word, so the notes of a chord sound together and a rest still
            // takes up its length.
            time += held;
        }
    }
}

/// A soft room: echoes at unrelated distances, each duller than the one before.
void AddEcho(float amount, Samples& mix) {
    constexpr std::size_t DELAYS[] = {1123, 1559, 2111, 2789};
    constexpr float FEEDBACK = 0.62f;
    constexpr float BRIGHTNESS = 0.45f;

    // Two more seconds give the echoes room to fade after the last note.
    mix.resize(mix.size() + 2 * SAMPLE_RATE);
    // Each delay line reads this copy, as the mix itself gains the echoes of the lines before.
    const Samples dry = mix;
    for (const std::size_t delay : DELAYS) {
        Samples wet(dry.size());
        float muffled = 0;
        for (std::size_t i = delay; i < dry.size(); ++i) {
            // Moves 45% of the way to the delayed input on each sample, which softens high tones.
            // The feedback passes through here on each round, so later echoes are duller and
            // weaker.
            muffled += BRIGHTNESS * (dry[i - delay] + FEEDBACK * wet[i - delay] - muffled);
            wet[i] = muffled;
        }
        Mix(wet, 0, amount / std::size(DELAYS), mix);
    }
}

} // namespace

void Score::Voice::Fields(Archive& field) {
    field("instrument", instrument);
    field("volume", volume);
    field("step", step);
    field("notes", notes);
}

void Score::Fields(Archive& field) {
    field("tempo", tempo);
    field("peak", peak);
    field("echo", echo);
    field("voices", voices);
}

Bytes Score::Record() const {
    Samples mix;
    // Sixty seconds over the tempo is the length of one beat.
    for (const Voice& voice : voices)
        Perform(voice, 60 / tempo, mix);
    if (echo > 0)
        AddEcho(echo, mix);
    return EncodeWave(mix, peak);
}

} // namespace ContentTool
