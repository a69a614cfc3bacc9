#pragma once
// The whole program on the in-memory Windows and the headless backend, driven
// by name as a user would: select, click, tick, type, close.
#include <functional>
#include <string>
#include <vector>

#include "app/Program.h"
#include "fake/FakeSystem.h"
#include "ui/Application.h"
#include "ui/Control.h"
#include "ui/Form.h"
#include "unit/support/HeadlessBackend.h"

namespace support {

class Wizard {
public:
    // scene: prepares the fake Windows before the program starts.
    explicit Wizard(const std::function<void(fake::FakeSystem&)>& scene = {});

    fake::FakeSystem system;
    HeadlessBackend backend;
    ui::Application app{backend};

    ui::Form& Window(const std::wstring& className) const { return app.FormOfClass(className); }
    // Class names of the visible windows, in creation order.
    std::vector<std::wstring> VisibleWindows() const;

    // A control by name, else by caption; throws when the form has neither.
    ui::Control& Control(const std::wstring& className, const std::wstring& nameOrCaption) const;
    template <class T>
    T& Get(const std::wstring& className, const std::wstring& name) const {
        return dynamic_cast<T&>(Control(className, name));
    }

    // Each returns whether the program took the input, as Application decides.
    bool Click(const std::wstring& className, const std::wstring& nameOrCaption);
    // Clicks a check box only when it is not already as wanted.
    bool Tick(const std::wstring& className, const std::wstring& nameOrCaption, bool ticked = true);
    // An item of a radio group or of a drop-down list.
    bool Select(const std::wstring& className, const std::wstring& group, const std::wstring& item);
    bool Type(const std::wstring& className, const std::wstring& edit, const std::wstring& text);
    void Close(const std::wstring& className);
    // The user brings a window of the program to the front, e.g. back from the about box.
    void ReturnTo(const std::wstring& className);

    // On the intro page: select the operation and, when given, the browser, then "Next >".
    void Choose(const std::wstring& operation, const std::wstring& browser = L"");

private:
    app::Program program_;
};

}  // namespace support
