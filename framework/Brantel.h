// Every framework header starts from this one. Inside Brantel, the engine and each system are known by short names.
#pragma once

namespace Engine {}

namespace Brantel {

namespace Scripts::Systems {
inline namespace AdvertisingSystem {}
inline namespace AnalyticsSystem {}
inline namespace AudioSystem {}
inline namespace CreativeSystem {}
inline namespace CurrencySystem {}
inline namespace FadeGameSystem {}
inline namespace GameStateSystem {}
inline namespace InputSystem {}
inline namespace LocalNotificationsSystem {}
inline namespace OfflineSystem {}
inline namespace PoolingSystem {}
inline namespace PubSubSystem {}
inline namespace RankingSystem {}
inline namespace SaveSystem {}
inline namespace ScoreSystem {}
inline namespace SocialSystem {}
inline namespace UpgradesSystem {}
inline namespace VibrationSystem {}
} // namespace Scripts::Systems

namespace Scripts::Utilities {}

using namespace Engine;
using namespace Scripts::Systems;
using namespace Scripts::Utilities;

} // namespace Brantel
