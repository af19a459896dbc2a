#pragma once
// A back-end whose SDK is started later, after the consent decision. The facade's StartSdkInit
// starts only back-ends that have this side.
namespace ZeltaSDK {

class IMediationStarter {
public:
    virtual ~IMediationStarter() = default;
    virtual void StartInit() = 0;
};

}  // namespace ZeltaSDK
