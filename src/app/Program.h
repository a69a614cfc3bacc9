#pragma once
// The whole program above the backends: creates the sixteen windows in their
// order and keeps them for the life of the process.
#include <memory>

namespace platform { class System; }
namespace ui { class Application; }

namespace app {

class Program {
public:
    Program(ui::Application& application, platform::System& system);
    ~Program();

private:
    struct Forms;
    std::unique_ptr<Forms> forms_;
};

}  // namespace app
