#include "app/Program.h"

#include "app/AboutBox.h"
#include "app/IntroPage.h"
#include "app/UpdatePage.h"
#include "browsers/chrome/TForm8.h"
#include "browsers/chrome/TForm9.h"
#include "browsers/firefox/TForm4.h"
#include "browsers/firefox/TForm5.h"
#include "browsers/ie/TForm6.h"
#include "browsers/ie/TForm7.h"
#include "browsers/opera/TForm15.h"
#include "browsers/opera/TForm2.h"
#include "browsers/opera/TForm3.h"
#include "browsers/safari/TForm10.h"
#include "browsers/safari/TForm11.h"
#include "browsers/safe/TForm12.h"
#include "browsers/safe/TForm14.h"
#include "ui/Application.h"

namespace app {

// Members are constructed in declaration order, which is the windows' creation order.
struct Program::Forms {
    Forms(ui::Application& app, platform::System& system)
        : form1(app, system), form2(app, system), form3(app, system), form4(app, system), form5(app, system),
          form6(app, system), form7(app, system), form8(app, system), form9(app, system), form10(app, system),
          form11(app, system), aboutBox(app, system), form12(app, system), form14(app, system),
          form15(app, system), form16(app, system) {}

    TForm1 form1;
    browsers::TForm2 form2;
    browsers::TForm3 form3;
    browsers::TForm4 form4;
    browsers::TForm5 form5;
    browsers::TForm6 form6;
    browsers::TForm7 form7;
    browsers::TForm8 form8;
    browsers::TForm9 form9;
    browsers::TForm10 form10;
    browsers::TForm11 form11;
    TAboutBox aboutBox;
    browsers::TForm12 form12;
    browsers::TForm14 form14;
    browsers::TForm15 form15;
    TForm16 form16;
};

Program::Program(ui::Application& application, platform::System& system) {
    application.SetTitle(L"Tallowbox");
    forms_ = std::make_unique<Forms>(application, system);
}

Program::~Program() = default;

}  // namespace app
