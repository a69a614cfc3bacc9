/*
 * Reports input as blocked while the application is busy or any view box is open.
 */
#include "win32/ViewContext.h"

#include "ui/Application.h"

namespace win32 {

bool InputBlocked(const ViewContext& view, const ui::Application& app) { return app.Busy() || view.openBoxes > 0; }

}  // namespace win32
