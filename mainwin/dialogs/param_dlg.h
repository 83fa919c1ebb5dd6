#pragma once
// The parameters dialog: pipe sizes, the k, RH, R and surface-temperature lists, the
// surface-coefficient method and the economic inputs. Created second; loads the parameter
// file. The engine reads its single values through the parameter source it connects.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/vorn_var.h"
#include "mainwin/dialogs/param_file.h"
#include "mainwin/number_fields.h"
#include "platform/forms.h"

struct TParamSource;

class TParamDlg : public ui::Form {
 public:
  TParamDlg();
  ~TParamDlg() override;
  void FormCreate(ui::Control* Sender) override;

  void FormShow(ui::Control* Sender);
  void FormActivate(ui::Control* Sender);
  void OKBitBtnClick(ui::Control* Sender);
  void CancelBitBtnClick(ui::Control* Sender);
  void SelPipeComboBoxChange(ui::Control* Sender);
  void PpSzStrGrdRowMoved(ui::Control* Sender, int FromIndex, int ToIndex);
  void PpSzStrGrdKeyUp(ui::Control* Sender, int& Key, ui::TShiftState Shift);
  void kValStrGrdKeyUp(ui::Control* Sender, int& Key, ui::TShiftState Shift);
  void RHStrGrdKeyUp(ui::Control* Sender, int& Key, ui::TShiftState Shift);
  void RValStrGrdKeyUp(ui::Control* Sender, int& Key, ui::TShiftState Shift);
  void TsufStrGrdKeyUp(ui::Control* Sender, int& Key, ui::TShiftState Shift);
  void PpSzStrGrdKeyPress(ui::Control* Sender, char32_t& Key);
  void HaComboBoxChange(ui::Control* Sender);
  void HaLabelClick(ui::Control* Sender);
  void EconUnComboBoxChange(ui::Control* Sender);
  void kCalcBitBtnClick(ui::Control* Sender);

  ui::PageControl* ParamPageControl;
  ui::TabSheet* PipeSheet;
  ui::TabSheet* kSheet;
  ui::TabSheet* RHSheet;
  ui::TabSheet* RSheet;
  ui::TabSheet* TsufSheet;
  ui::TabSheet* FactorSheet;
  ui::Panel* ParamPanel;
  ui::BitBtn* OKBitBtn;
  ui::BitBtn* CancelBitBtn;

  // Pipe sizes.
  ui::Label* SelPipeText;
  ui::ComboBox* SelPipeComboBox;
  ui::StringGrid* PpSzStrGrd;
  // k values.
  ui::StaticText* kValStaticText;
  ui::StaticText* kUnitStaticText;
  ui::StringGrid* kValStrGrd;
  ui::BitBtn* kCalcBitBtn;
  // Relative humidities.
  ui::StaticText* RHStaticText;
  ui::StringGrid* RHStrGrd;
  // R values.
  ui::StaticText* RValStaticText;
  ui::StaticText* RUnitStaticText;
  ui::StringGrid* RValStrGrd;
  // Surface temperatures.
  ui::StaticText* TsufStaticText;
  ui::StaticText* TsufUnitStaticText;
  ui::StringGrid* TsufStrGrd;

  // Factors: the surface coefficient and its ASTM C680 inputs.
  ui::ScrollBox* FactorsScrollBox;
  ui::Panel* HaPanel;
  ui::Label* HaLabel;
  ui::ComboBox* HaComboBox;
  ui::StaticText* C680StaticText;
  ui::Label* SelPpShapeLabel;
  ui::ComboBox* SelPpShapeComboBox;
  ui::Label* WindLabel;
  ui::Edit* WindEdit;
  ui::Label* WindUnitLabel;
  ui::Label* EmSymLabel;
  ui::Label* EmLabel;
  ui::ComboBox* EmComboBox;
  ui::Label* EmNoJacketLabel;
  ui::Edit* EmNoJacketEdit;
  ui::Label* EmJacketLabel;
  ui::Edit* EmJacketEdit;
  ui::Label* EmCusLabel;
  ui::Edit* EmCusEdit;
  // Factors: the economic inputs.
  ui::Panel* EconPanel;
  ui::Label* EconUnLabel;
  ui::ComboBox* EconUnComboBox;
  ui::Label* EconDpYLabel;
  ui::Edit* EconDpYEdit;
  ui::Label* EconUnDpYLabel;
  ui::Label* EconHpDLabel;
  ui::Edit* EconHpDEdit;
  ui::Label* EconUnHpDLabel;
  ui::StaticText* SourceStaticText;
  ui::ComboBox* SourceComboBox;
  ui::Label* SrcSrcLabel;
  ui::Label* SrcElecLabel;
  ui::Edit* SrcElecCostEdit;
  ui::Label* SrcUElecLabel;
  ui::Label* SrcGasLabel;
  ui::Edit* SrcGasCostEdit;
  ui::Label* SrcUGasLabel;
  ui::Edit* SrcGasEdit;
  ui::Label* SrcGasEnLabel;
  ui::Label* SrcOilLabel;
  ui::Edit* SrcOilCostEdit;
  ui::Label* SrcUOilLabel;
  ui::Edit* SrcOilEdit;
  ui::Label* SrcOilEnLabel;
  ui::Label* SrcOthLabel;
  ui::Edit* SrcOthCostEdit;
  ui::Label* SrcUOthLabel;
  ui::StaticText* StaticText1;
  ui::Edit* kWTREdit;
  ui::Label* kWTRUnitLabel;
  // Under the pages, the line of the first refused number field (the form library keeps it).
  ui::Panel* RefusalPanel;
  ui::Label* RefusalLabel;

  // HaPanel's height for each method: the C680 inputs show below its first row.
  static constexpr int HaPanelTypedHeight = 50;
  static constexpr int HaPanelC680Height = 300;
  static constexpr int HaPanelStep = 10;

 private:
  // What the dialog changes, as it was when it was shown: its six tables, its choices and
  // the texts of its own edits. Cancel puts these back and nothing else.
  struct TOpenedState {
    TPipeSizeTable PipeSizes;
    TArray2<TValueText, 1, 3, 1, 10> KChill, KHot, Tsuf;
    TArray1<TValueText, 1, 10> RH;
    TRValueTable RValues;
    std::uint8_t PipeType;
    std::uint16_t CoefMethod, SurfaceShape, EmittanceChoice, EnergySource;
    std::vector<std::pair<ui::Control*, std::string>> Texts;
    std::vector<std::pair<const TNumberField*, TFieldUnits>> Units;  // of the converted fields
  };
  std::vector<ui::Control*> OwnTextControls() const;
  void KeepOpenedState();
  void RestoreOpenedState();
  std::optional<TOpenedState> opened_;

  void CreatePageControls();
  void CreateFactorControls();
  void SizeFactorsScrollBox();
  std::unique_ptr<TParamSource> source_;
};

// Grids to and from the tables of the current pipe type and unit system; a store cuts each
// cell to 10 characters.
void StorePipeSizeGrid();
void ShowPipeSizeGrid();
void StoreKGrid();
void ShowKGrid();
void StoreRHGrid();
void ShowRHGrid();
void StoreRValueGrid();
void ShowRValueGrid();
void StoreTsufGrid();
void ShowTsufGrid();
// Enter in the pipe grid's name column: an inside diameter above the outside one, or none,
// becomes the outside diameter's text.
void CheckPipeSizeGrid();
// The dialog's four lists into CoefMethod, SurfaceShape, EmittanceChoice, EnergySource (a
// list without a choice keeps its variable), and back, with HaPanel's height.
void ReadFactorChoices();
void ShowFactorChoices();
// The typed surface-coefficient edits or the computed-method notes, by CoefMethod.
void ShowCoefMethodInputs();
// The dialog's edit of a number that the parameter source gives; null without the dialog.
ui::Edit* ParamEdit(std::string (TParamSource::*Text)() const);
