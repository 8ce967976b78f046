// A running application with one canvas, 1080 x 1920, and a font whose letters are half their size wide.
#pragma once

#include "engine/app/Application.h"
#include "support/LogCheck.h"

#include <gmock/gmock.h>

namespace hexward {

// Turns JSON text into live objects under one canvas and feeds pointer events to the application,
// running a frame after each so that a test can check the result on its next line. An added object
// has already had one step, and a tap spans two.
class CanvasFixture : public testing::Test {
protected:
    SceneObject& Add(std::string_view json) { return AddTo(canvas, json); }

    SceneObject& AddTo(SceneObject& parent, std::string_view json) {
        SceneObject& added = Template::FromData(Data::FromText(json, "test")).Instantiate(parent);
        Step();
        return added;
    }

    template <class T = UiRect>
    T& The(std::string_view name) {
        return Ref<SceneObject>(canvas.FindBelow(name))->Get<T>();
    }

    void Step(float seconds = 1 / 60.0f) { application.Step(seconds); }

    void Send(const InputEvent& event) {
        Input::Get().Push(event);
        Step();
    }
    void Press(Vec2 point) { Send({InputEvent::Kind::PointerDown, point}); }
    void MoveTo(Vec2 point) { Send({InputEvent::Kind::PointerMove, point}); }
    void Release(Vec2 point) { Send({InputEvent::Kind::PointerUp, point}); }
    void Tap(Vec2 point) {
        Press(point);
        Release(point);
    }

    // Members are built in this order and destroyed in reverse, so the log check is there before
    // the application starts and after it ends.
    LogCheck log;
    Application application{{}};
    SceneObject& canvas = Scenes::Get().Root().AddChild("Canvas").Add<Canvas>().Object();
};

// GoogleTest finds this through the namespace of its argument.
inline void PrintTo(const Rect& rect, std::ostream* out) {
    *out << rect.x << ", " << rect.y << ", " << rect.width << " x " << rect.height;
}

}  // namespace hexward
