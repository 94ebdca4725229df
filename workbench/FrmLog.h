#pragma once
// TFrmLog: the release notes, shown modally from the hidden button "Histórico de".

namespace valtriq {

class Interaction;
class Window;

void buildFrmLog(Window& w);
void showFrmLog(Interaction& io);

}  // namespace valtriq
