// "Automático" opens the batch: in a build without the batch (the Windows build, for now)
// the whole workbench keeps it disabled, whatever enables it elsewhere.

#include <gtest/gtest.h>

#include "assembly/InstallBehaviour.h"
#include "model/ScriptedInteraction.h"
#include "workbench/BatchButton.h"
#include "workbench/TFormPrincipal.h"

namespace valtriq::test {
namespace {

TEST(AutomaticoButton, IsEnabledOnlyWhereTheBatchIsBuilt) {
    WorkbenchState state;
    ScriptedInteraction io;
    TFormPrincipal form{state, io};
    installBehaviour(form);
    form.FormCreate();
    Window& w = form.w;
    EXPECT_EQ(w["Button5"].enabled, kBatchBuilt);
    // Manual calculation disables it; automatic calculation enables it again, where it may.
    w.userClick("chCalculado");
    ASSERT_FALSE(w.checked("chCalculado"));
    EXPECT_FALSE(w["Button5"].enabled);
    w.userClick("chCalculado");
    ASSERT_TRUE(w.checked("chCalculado"));
    EXPECT_EQ(w["Button5"].enabled, kBatchBuilt);
    EXPECT_TRUE(io.shown.empty());
}

}  // namespace
}  // namespace valtriq::test
