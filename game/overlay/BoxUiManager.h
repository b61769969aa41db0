#pragma once
// The publisher's reward-box manager: holds the player's "power" and whether advert things may
// show, takes the native side's messages, and lives across scene loads. This build has no
// advertising service, so its advert entry points do nothing.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

class BoxUiManager : public vk::Behaviour {
public:
    static inline vk::Ref<BoxUiManager> instance;  ///< the first manager created

    vk::Ref<vk::GameObject> OpenboxForm;  ///< the box-opening form, hidden at start
    int powerVal = 10;
    std::string provinceName, cityName;   ///< region names: unused here
    std::vector<std::string> citys;       ///< unused here
    bool canShowAddThings = true;         ///< whether advert-related things may be shown

    void Awake() override;
    void Start() override;

    /// Native message: "NoAd" or "HaveAd".
    void ReceiveArea(const std::string& args);
    /// Native callback: "1" (no adverts) or "2" (adverts).
    void ReceiveInfo(const std::string& args);
    void ShowPowerInfo();
    /// True when the local date and time now is later than the one given.
    static bool IsExpired(int year, int mouth, int date, int hour, int minute, int second);
    /// Native advert requests: no advertising service in this build, so nothing to do.
    void ShowAddNative(const std::string& args);
    static void RunAdd(int id);
};
