#pragma once
// The R-value screen: controls and handlers, a part of the main window.
class TVORNForm;

class TRValueScreen {
 public:
  // Creates the screen's controls on the main window's panels and binds their handlers.
  void CreateRValueScreen(TVORNForm& Form);
};
