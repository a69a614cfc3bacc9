/*
 * Stores a window's model state and forwards control registration and change reports to the
 * application's backend. The constructor registers the form with the application, so the first
 * form constructed becomes the main form.
 */
#include "ui/Form.h"

#include <utility>

#include "ui/Application.h"
#include "ui/Control.h"

namespace ui {

Form::Form(Application& app, std::wstring className, std::wstring caption, int clientWidth, int clientHeight,
           FrameStyle style)
    : app_(app), className_(std::move(className)), caption_(std::move(caption)), width_(clientWidth),
      height_(clientHeight), style_(style) {
    app_.Register(*this);
}

Control* Form::Find(const std::wstring& name) const {
    // The first control with that name wins; null when none matches.
    for (Control* control : controls_)
        if (control->Name() == name) return control;
    return nullptr;
}

void Form::Show() { app_.GetBackend().ShowForm(*this); }

void Form::Hide() { app_.GetBackend().HideForm(*this); }

void Form::Register(Control& control) { controls_.push_back(&control); }

void Form::ControlChanged(Control& control) { app_.GetBackend().ControlChanged(control); }

}  // namespace ui
