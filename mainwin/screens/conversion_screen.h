#pragma once
// The unit-conversion screen: controls and handlers, a part of the main window.
class TVORNForm;

class TConversionScreen {
 public:
  // Creates the screen's controls on the main window's panels and binds their handlers.
  void CreateConversionScreen(TVORNForm& Form);
};
