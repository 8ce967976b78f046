// What the game needs of an advertising service. Every callback comes on the main thread, and ends with its owner.
#pragma once

#include "engine/core/Facility.h"
#include "engine/reactive/Scheduler.h"
#include "engine/reactive/Subject.h"

#include <functional>
#include <memory>
#include <string>

namespace hexward {

struct AdQuery {
    std::string keyword;
};

struct AdPayment {
    double value = 0;
    std::string currencyCode;
};

// A loaded advertisement, good for one showing. Destroying it takes it off the screen.
class FullScreenAd {
public:
    enum class Event { Opened, Seen, Clicked, Closed };

    virtual ~FullScreenAd() = default;

    Subject<Event> happened;
    Subject<AdPayment> paid;
    // Carries the reason.
    Subject<std::string> failedToOpen;

    virtual bool CanShow() const = 0;
    virtual void Show() = 0;
    // What the service said about it, for the log.
    virtual std::string Response() const = 0;
};

struct AdLoadResult {
    std::unique_ptr<FullScreenAd> ad;
    // Empty when all went well.
    std::string error;
};

class AdService : public Facility<AdService> {
public:
    using OnLoaded = std::function<void(AdLoadResult)>;

    virtual ~AdService() = default;

    // A service that has nothing to offer never calls back.
    virtual void Initialize(Lifetime& owner, Callback onReady) = 0;
    virtual void LoadFullScreenAd(Lifetime& owner, std::string adUnitId, AdQuery query, OnLoaded onLoaded) = 0;
};

}  // namespace hexward
