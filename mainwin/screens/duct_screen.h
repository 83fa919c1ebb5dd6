#pragma once
// The duct and operating-tank screens: controls and handlers, a part of the main window.
class TVORNForm;

class TDuctScreens {
 public:
  // Creates the screen's controls on the main window's panels and binds their handlers.
  void CreateDuctScreens(TVORNForm& Form);
};
