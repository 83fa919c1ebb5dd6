#pragma once
// The product screen: controls and handlers, a part of the main window.
class TVORNForm;

class TProductScreen {
 public:
  // Creates the screen's controls on the main window's panels and binds their handlers.
  void CreateProductScreen(TVORNForm& Form);
};
