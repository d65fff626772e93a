#include "player_screens/Charts.h"

#include "ui/PlayerDisplay.h"

namespace tarnix {

QList<qreal> SetRadarChartValues(const Abilities& displayed)
{
    const auto axis = [&displayed](float firstWeight, Ability first, float secondWeight, Ability second) -> qreal {
        const float value
            = firstWeight * static_cast<float>(displayed[first]) + secondWeight * static_cast<float>(displayed[second]);
        return std::clamp((value - 40) / 59, 0.0F, 1.0F);
    };
    using enum Ability;
    return {axis(0.7F, Finishing, 0.3F, KickingPower), axis(0.5F, BallControl, 0.5F, Dribbling),
        axis(0.5F, Speed, 0.5F, Acceleration), axis(0.5F, DefensiveAwareness, 0.5F, BallWinning),
        axis(0.7F, PhysicalContact, 0.3F, Jump), axis(0.5F, LowPass, 0.5F, LoftedPass)};
}

std::array<float, 5> GetConditionProbabilities(int form, int condition)
{
    // By form level and current condition, E to A.
    // clang-format off
    static constexpr std::array<float, 5> probabilities[3][5] = {
        {{26.8F, 30.0F, 15.6F, 22.4F,  5.2F},
         {26.4F, 21.2F, 12.4F, 26.4F, 13.6F},
         {17.6F, 28.4F,  6.8F, 14.8F, 32.4F},
         {12.0F, 18.4F, 13.6F, 16.8F, 39.2F},
         { 0.0F, 16.0F, 13.2F, 18.8F, 52.0F}},
        {{20.4F, 20.8F, 44.4F, 14.4F,  0.0F},
         {10.0F, 15.6F, 58.4F, 16.0F,  0.0F},
         { 1.6F, 18.0F, 51.2F, 24.4F,  4.8F},
         { 0.0F,  0.0F, 50.0F, 31.2F, 18.8F},
         { 0.0F,  0.0F, 34.0F, 41.6F, 24.4F}},
        {{10.8F, 16.0F, 73.2F,  0.0F,  0.0F},
         { 3.6F, 10.8F, 70.8F, 14.8F,  0.0F},
         { 0.8F,  3.2F, 60.4F, 32.0F,  3.6F},
         { 0.0F,  0.0F, 36.4F, 53.6F, 10.0F},
         { 0.0F,  0.0F, 23.6F, 61.6F, 14.8F}},
    };
    // clang-format on
    // An unknown condition reads as the letter that the screen shows for it, so that the bar and the letter agree.
    return probabilities[std::clamp(form, 0, 2)][PlayerDisplay::PlayerConditionColor(condition)];
}

} // namespace tarnix
