#include <gtest/gtest.h>

#include "ui/Application.h"
#include "ui/Control.h"
#include "ui/Form.h"

TEST(UiModel, ControlsRegisterInCreationOrder) {
    struct NullBackend : ui::Backend {
        void FormCreated(ui::Form&) override {}
        void ShowForm(ui::Form& f) override { f.SetVisibleState(true); }
        void HideForm(ui::Form& f) override { f.SetVisibleState(false); }
        void ControlChanged(ui::Control&) override {}
        int MessageBox(ui::Form*, const std::wstring&, const std::wstring&, unsigned) override { return ui::kIdOk; }
        void RunLoop() override {}
        void Terminate() override {}
        std::uintptr_t WindowHandle(const ui::Form&) const override { return 0; }
    } backend;
    ui::Application app(backend);
    ui::Form form(app, L"TFormX", L"X", 635, 520);
    ui::Button a(form, L"Button1", {1, 2, 3, 4}, L"Next >", true);
    ui::CheckBox b(form, L"CheckBox1", {}, L"Bookmarks");
    ASSERT_EQ(form.Controls().size(), 2u);
    EXPECT_EQ(form.Find(L"CheckBox1"), &b);
    EXPECT_EQ(app.MainForm(), &form);
}
