#pragma once

#include "Platform/Storage/Archive.h"

namespace ContentTool {

/// A sound effect or a piece of music, as a ".score.json" file holds it.
struct Score {
    struct Voice {
        std::string instrument;
        float volume = 1;
        /// The beats of a note that states none.
        double step = 1;
        /// Lines of notes: "C5", "F#4:2" (two beats), "C4+E4+G4" (a chord), "-" (a rest). "|" is only for the eye.
        std::vector<std::string> notes;

        void Fields(Platform::Archive& field);
    };

    double tempo = 60; ///< Beats a minute.
    float peak = 0.3f; ///< The loudest sample, from 0 to 1.
    float echo = 0;    ///< How much of the room is heard, from 0 to 1.
    std::vector<Voice> voices;

    void Fields(Platform::Archive& field);

    /// Plays it into a WAV file.
    [[nodiscard]] Platform::Bytes Record() const;
};

} // namespace ContentTool
