// A score and a high score for games that count points, kept across launches, with notices when they are beaten.
#pragma once

#include "engine/core/Signal.h"
#include "framework/Brantel.h"

namespace Brantel::Scripts::Systems::ScoreSystem {

class ScoreManager {
public:
    static void Initialize();

    static int Score() { return score; }
    // Announces the change; announces a beaten high score or custom score when the change goes past it.
    static void SetScore(int value);
    // The best score of earlier rounds: a round that beats it is kept by Reset.
    static int Highscore() { return highscore; }
    // A mark of the game's own choosing, 0 when there is none.
    static int CustomScore() { return customScore; }
    static void SetCustomScore(int value) { customScore = value; }

    static void Save();
    // Ends a round: a beaten high score is kept, and the score starts again from 0.
    static void Reset();

    static inline Signal<int /*score*/, int /*deltaScore*/> OnScoreChange;
    static inline Signal<> OnHighscoreBeat;
    static inline Signal<> OnCustomScoreBeat;

private:
    static inline int score = 0;
    static inline int highscore = 0;
    static inline int customScore = 0;
};

} // namespace Brantel::Scripts::Systems::ScoreSystem
