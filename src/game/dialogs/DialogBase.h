// The base of every dialog. It answers exactly once: with a T, or with nothing when it is closed without a choice.
#pragma once

#include "game/dialogs/Dialog.h"

#include <optional>

namespace hexward {

template <class T>
class DialogBase : public Dialog {
public:
    using Result = std::optional<T>;

    // Publishes one value and completes.
    Subject<Result> result;

protected:
    // Only the first answer counts.
    void Answer(Result answer) {
        if (std::exchange(answered, true)) return;
        result.Publish(std::move(answer));
        result.Complete();
    }

    void AnswerAndHide(T answer) {
        Answer(std::move(answer));
        StartHide();
    }

private:
    void AnswerNothing() final { Answer(std::nullopt); }

    bool answered = false;
};

}  // namespace hexward
