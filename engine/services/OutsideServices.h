// The outside services of one running application, made current together by whoever starts it.
#pragma once

namespace Engine {

class Haptics;
class LocalNotifications;
class DebugConsole;
class AdNetwork;
class ConsentPlatform;
class AppMetricaService;
class AppsFlyerService;
class FirebaseService;
class FacebookService;

struct OutsideServices {
    Haptics* haptics = nullptr;
    LocalNotifications* notifications = nullptr;
    DebugConsole* console = nullptr;
    AdNetwork* ads = nullptr;
    ConsentPlatform* consent = nullptr;
    AppMetricaService* appMetrica = nullptr;
    AppsFlyerService* appsFlyer = nullptr;
    FirebaseService* firebase = nullptr;
    FacebookService* facebook = nullptr;
};

// Makes each of them current; an empty set leaves none.
void SetCurrentServices(const OutsideServices& services);

} // namespace Engine
