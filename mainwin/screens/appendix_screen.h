#pragma once
// The appendix screen with its dew-point calculator: controls and handlers, a part of the main window.
class TVORNForm;

class TAppendixScreen {
 public:
  // Creates the screen's controls on the main window's panels and binds their handlers.
  void CreateAppendixScreen(TVORNForm& Form);
};
