#pragma once
// The service layer's configuration asset, shipped as the resource "SDK Config File": the vendor
// SDKs' keys, ad-unit ids, app ids and switches. Keys are secrets: they are handed only to the vendor
// calls that need them and never logged. Keys of vendors this build does not use stay empty.
#include <memory>
#include <string>

#include "services/ads/AdManager.h"

class ZeltaConfig {
public:
    static constexpr const char* kResourceName = "SDK Config File";

    // Attribution.
    bool Appsflyer = false;  // not consulted
    std::string AppsflyerDevKey;
    // A further analytics vendor that this build does not start.
    bool GameAnalytic = false;
    bool IOSGameAnalytics = false;
    bool ANDROIDGameAnalytics = false;
    std::string iOSGameAnalyticGameKey;
    std::string iOSGameAnalyticSecretKey;
    std::string AndroidGameAnalyticGameKey;
    std::string AndroidGameAnalyticSecretKey;
    // Social network: it always starts; its identity is the SDK's own setting.
    bool Facebook = false;
    std::string FacebookAppName;
    std::string FacebookAppId;
    // Ads: the AppLovin MAX back-end is always made; the Android ad-unit ids are the ones used.
    bool Ad = false;
    ZeltaSDK::AdManager::Mediation whichMediation = ZeltaSDK::AdManager::Mediation::ApplovinMAX;
    bool isApplovinIOS = false;
    bool isApplovinAndroid = false;
    std::string AppLovinKey;
    std::string IOSApplovinIntersititialUnitId;
    std::string ANDROIDApplovinIntersititialUnitId;
    std::string IOSApplovinRewarded_UnitId;
    std::string ANDROIDApplovinRewarded_UnitId;
    std::string IOSApplovinBannerUnitId;
    std::string ANDROIDApplovinBannerUnitId;
    bool isIronSourceIOS = false;
    bool isIronSourceAndroid = false;
    std::string IronsourceiOSKey;
    std::string IronsourceAndroidKey;
    std::string AndroidAdmobAppID = " ";
    std::string IOSAdmobAppID = " ";
    bool SelectAdValues = false;
    bool fyber = false;
    bool googleAds = false;
    // Other switches, not consulted.
    bool LocalMobileNotification = false;
    bool RateBox = false;
    std::string AppStoreAppId;
    // On: the remote configuration is fetched at start-up.
    bool Firebase = false;
    std::string ConsentFlowPrivacyPolicyUrl;
    std::string UserTrackingUsageDescriptionEn;
    // Product analytics starts from the remote configuration, with the key it serves.
    bool amplitude = false;
    std::string amplitudeApiKey;
    std::string editorTestDeviceId;

    // The asset, read on first use; null (with an error log naming the resource) when it is missing
    // or not a configuration, and read again on the next call.
    static std::shared_ptr<const ZeltaConfig> GetInstance();
    static void ResetForTests();

    template <class F>
    static void JsonFields(F& field) {
        field("Appsflyer", &ZeltaConfig::Appsflyer);
        field("AppsflyerDevKey", &ZeltaConfig::AppsflyerDevKey);
        field("GameAnalytic", &ZeltaConfig::GameAnalytic);
        field("IOSGameAnalytics", &ZeltaConfig::IOSGameAnalytics);
        field("ANDROIDGameAnalytics", &ZeltaConfig::ANDROIDGameAnalytics);
        field("iOSGameAnalyticGameKey", &ZeltaConfig::iOSGameAnalyticGameKey);
        field("iOSGameAnalyticSecretKey", &ZeltaConfig::iOSGameAnalyticSecretKey);
        field("AndroidGameAnalyticGameKey", &ZeltaConfig::AndroidGameAnalyticGameKey);
        field("AndroidGameAnalyticSecretKey", &ZeltaConfig::AndroidGameAnalyticSecretKey);
        field("Facebook", &ZeltaConfig::Facebook);
        field("FacebookAppName", &ZeltaConfig::FacebookAppName);
        field("FacebookAppId", &ZeltaConfig::FacebookAppId);
        field("Ad", &ZeltaConfig::Ad);
        field("whichMediation", &ZeltaConfig::whichMediation);
        field("isApplovinIOS", &ZeltaConfig::isApplovinIOS);
        field("isApplovinAndroid", &ZeltaConfig::isApplovinAndroid);
        field("AppLovinKey", &ZeltaConfig::AppLovinKey);
        field("IOSApplovinIntersititialUnitId", &ZeltaConfig::IOSApplovinIntersititialUnitId);
        field("ANDROIDApplovinIntersititialUnitId", &ZeltaConfig::ANDROIDApplovinIntersititialUnitId);
        field("IOSApplovinRewarded_UnitId", &ZeltaConfig::IOSApplovinRewarded_UnitId);
        field("ANDROIDApplovinRewarded_UnitId", &ZeltaConfig::ANDROIDApplovinRewarded_UnitId);
        field("IOSApplovinBannerUnitId", &ZeltaConfig::IOSApplovinBannerUnitId);
        field("ANDROIDApplovinBannerUnitId", &ZeltaConfig::ANDROIDApplovinBannerUnitId);
        field("isIronSourceIOS", &ZeltaConfig::isIronSourceIOS);
        field("isIronSourceAndroid", &ZeltaConfig::isIronSourceAndroid);
        field("IronsourceiOSKey", &ZeltaConfig::IronsourceiOSKey);
        field("IronsourceAndroidKey", &ZeltaConfig::IronsourceAndroidKey);
        field("AndroidAdmobAppID", &ZeltaConfig::AndroidAdmobAppID);
        field("IOSAdmobAppID", &ZeltaConfig::IOSAdmobAppID);
        field("SelectAdValues", &ZeltaConfig::SelectAdValues);
        field("fyber", &ZeltaConfig::fyber);
        field("googleAds", &ZeltaConfig::googleAds);
        field("LocalMobileNotification", &ZeltaConfig::LocalMobileNotification);
        field("RateBox", &ZeltaConfig::RateBox);
        field("AppStoreAppId", &ZeltaConfig::AppStoreAppId);
        field("Firebase", &ZeltaConfig::Firebase);
        field("ConsentFlowPrivacyPolicyUrl", &ZeltaConfig::ConsentFlowPrivacyPolicyUrl);
        field("UserTrackingUsageDescriptionEn", &ZeltaConfig::UserTrackingUsageDescriptionEn);
        field("amplitude", &ZeltaConfig::amplitude);
        field("amplitudeApiKey", &ZeltaConfig::amplitudeApiKey);
        field("editorTestDeviceId", &ZeltaConfig::editorTestDeviceId);
    }
};
