/*
 * Holds the running score against two marks and announces each upward crossing. The high score
 * stays put during a round, and only Reset raises and saves it.
 */
#include "framework/Scripts/Systems/ScoreSystem/ScoreManager.h"

#include "framework/Scripts/Systems/SaveSystem/BrantelSaveKeys.h"
#include "framework/Scripts/Systems/SaveSystem/SaveManager.h"

namespace Brantel::Scripts::Systems::ScoreSystem {

namespace {

// True only for the step that crosses: with a mark of 100, 90 to 101 counts, while 90 to 100 and
// 101 to 120 do not.
bool GoesPast(int before, int after, int mark) {
    return before <= mark && after > mark;
}

} // namespace

void ScoreManager::Initialize() {
    score = SaveManager::Load(BrantelSaveKeys::Score, 0);
    highscore = SaveManager::Load(BrantelSaveKeys::Highscore, 0);
}

void ScoreManager::SetScore(int value) {
    const int before = score;
    score = value;
    OnScoreChange(score, score - before);
    if (GoesPast(before, score, highscore))
        OnHighscoreBeat();
    if (customScore > 0 && GoesPast(before, score, customScore))
        OnCustomScoreBeat();
}

void ScoreManager::Save() {
    SaveManager::Save(BrantelSaveKeys::Score, score);
}

void ScoreManager::Reset() {
    if (score > highscore) {
        highscore = score;
        SaveManager::Save(BrantelSaveKeys::Highscore, highscore);
    }
    score = 0;
    Save();
}

} // namespace Brantel::Scripts::Systems::ScoreSystem
