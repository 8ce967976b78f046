/*
 * Checks how the subjects deliver values to observers that come late, filter, leave, throw or tear
 * things down in the middle of a publish. A subscription belongs to a Lifetime and ends with it,
 * so the tests steer delivery by choosing when owners and subjects die.
 */
#include "engine/reactive/Subject.h"

#include <gmock/gmock.h>

namespace hexward {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Is its own owner, so destroying it ends its subscription. The callback holds its address, which
// is why recorders that must outlive a call are kept by pointer or as locals.
struct Recorder : Lifetime {
    explicit Recorder(const Stream<int>& stream) {
        stream.Subscribe(*this, [this](int value) { seen.push_back(value); });
    }

    std::vector<int> seen;
};

TEST(Subject, EachKindGivesALateObserverWhatItPromises) {
    Subject<int> plain;
    ReplayingSubject<int> replaying;
    ValueSubject<int> holding(7);
    // A recorder made just for this line shows only what subscribing itself delivers.
    EXPECT_THAT(Recorder(replaying).seen, IsEmpty());
    EXPECT_THAT(Recorder(holding).seen, ElementsAre(7));

    for (int value : {1, 2}) {
        plain.Publish(value);
        replaying.Publish(value);
        holding.Publish(value);
    }
    EXPECT_THAT(Recorder(plain).seen, IsEmpty());
    EXPECT_THAT(Recorder(replaying).seen, ElementsAre(2));
    EXPECT_THAT(Recorder(holding).seen, ElementsAre(2));
    // The value held is 2, and a replayed value has to pass the filter like a published one.
    EXPECT_THAT(Recorder(holding.WhereEquals(1)).seen, IsEmpty());
}

TEST(Subject, FiltersAddUpAndOnceMeansTheFirstThatPasses) {
    Subject<int> subject;
    Lifetime owner;
    std::vector<int> seen;
    // Of 1 to 8, 2 is even but too small, so 4 is the first to pass both filters; 6 and 8 come
    // after the single delivery.
    const auto largeEven = subject.Where([](int n) { return n % 2 == 0; }).Where([](int n) { return n > 2; });
    largeEven.SubscribeOnce(owner, [&](int value) { seen.push_back(value); });
    for (int value = 1; value < 9; ++value) subject.Publish(value);
    EXPECT_THAT(seen, ElementsAre(4));
}

TEST(Subject, ObserversMaySubscribeUnsubscribeAndPublishWhileItPublishes) {
    Subject<int> subject;
    Lifetime owner;
    std::vector<std::unique_ptr<Recorder>> newcomers;
    std::unique_ptr<Recorder> leaver;
    // The inner publish of 2 finishes before the outer one goes on, so the stayer sees 2 and then
    // 1. Newcomers joined during the 1 and get only the 2. The check on the value stops the nested
    // call from repeating all this.
    subject.Subscribe(owner, [&](int value) {
        if (value != 1) return;
        leaver.reset();
        for (int i = 0; i < 50; ++i) newcomers.push_back(std::make_unique<Recorder>(subject));
        subject.Publish(2);
    });
    leaver = std::make_unique<Recorder>(subject);
    const Recorder stayer(subject);

    subject.Publish(1);
    EXPECT_THAT(stayer.seen, ElementsAre(2, 1));
    EXPECT_THAT(newcomers.back()->seen, ElementsAre(2));
}

TEST(Subject, AnObserverMayDestroyItsOwnerAndTheSubject) {
    auto subject = std::make_unique<Subject<int>>();
    auto owner = std::make_unique<Lifetime>();
    subject->Subscribe(*owner, [&](int) {
        // The callback loses its owner and its subject while it runs, yet the observer after it
        // must still get the 3.
        owner.reset();
        subject.reset();
    });
    const Recorder after(*subject);
    subject->Publish(3);
    EXPECT_THAT(after.seen, ElementsAre(3));
}

TEST(Subject, AnObserversExceptionReachesThePublisherAndBreaksNothing) {
    Subject<int> subject;
    Lifetime owner;
    subject.WhereEquals(1).Subscribe(owner, [](int) { throw std::runtime_error("no"); });
    const Recorder after(subject);
    // The exception ends this round, so the later observer misses the 1, but the next publish
    // reaches it.
    EXPECT_THROW(subject.Publish(1), std::runtime_error);
    subject.Publish(2);
    EXPECT_THAT(after.seen, ElementsAre(2));
}

TEST(Subject, NothingPassesAfterCompletionOrToAClosedOwner) {
    const std::size_t before = Connection::ActiveCount();
    Subject<int> subject;
    const Recorder recorder(subject);
    Lifetime closed;
    closed.Close();
    subject.Subscribe(closed, [](int) { FAIL(); });

    subject.Publish(1);
    subject.Complete();
    subject.Publish(2);
    EXPECT_THAT(recorder.seen, ElementsAre(1));
    // The recorder still lives, so it is completion that must have dropped its connection.
    EXPECT_EQ(Connection::ActiveCount(), before);
}

}  // namespace
}  // namespace hexward
