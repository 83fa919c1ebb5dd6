// The parameters dialog's edits that the engine reads, as a source of texts.
// The main window connects the dialog at start; TParamTexts holds texts of
// its own, for calculations without the dialog. Every engine routine asks the
// source at every call and keeps nothing, so an edit takes effect at the next
// calculation.
#pragma once

#include <string>

struct TParamSource {
  virtual ~TParamSource() = default;
  // Outer surface coefficient: wind speed (unit of UnitSystem) and the three
  // surface emittances chosen by EmittanceChoice.
  virtual std::string WindEdit() const = 0;
  virtual std::string EmNoJacketEdit() const = 0;
  virtual std::string EmJacketEdit() const = 0;
  virtual std::string EmCusEdit() const = 0;
  // Working days per year and working hours per day.
  virtual std::string EconDpYEdit() const = 0;
  virtual std::string EconHpDEdit() const = 0;
  // Energy prices: per kWh of electricity and of another source; per unit
  // of gas and of oil with the kWh that one unit gives.
  virtual std::string SrcElecCostEdit() const = 0;
  virtual std::string SrcGasCostEdit() const = 0;
  virtual std::string SrcGasEdit() const = 0;
  virtual std::string SrcOilCostEdit() const = 0;
  virtual std::string SrcOilEdit() const = 0;
  virtual std::string SrcOthCostEdit() const = 0;
};

// Connects the source the engine reads (nullptr disconnects: every edit then
// reads as an empty text). The source must outlive its connection.
void SetParamSource(const TParamSource* Source);
const TParamSource* GetParamSource();

// A source that holds the texts itself.
struct TParamTexts : TParamSource {
  std::string Wind, EmNoJacket, EmJacket, EmCus;
  std::string EconDpY, EconHpD;
  std::string SrcElecCost, SrcGasCost, SrcGas, SrcOilCost, SrcOil, SrcOthCost;

  std::string WindEdit() const override { return Wind; }
  std::string EmNoJacketEdit() const override { return EmNoJacket; }
  std::string EmJacketEdit() const override { return EmJacket; }
  std::string EmCusEdit() const override { return EmCus; }
  std::string EconDpYEdit() const override { return EconDpY; }
  std::string EconHpDEdit() const override { return EconHpD; }
  std::string SrcElecCostEdit() const override { return SrcElecCost; }
  std::string SrcGasCostEdit() const override { return SrcGasCost; }
  std::string SrcGasEdit() const override { return SrcGas; }
  std::string SrcOilCostEdit() const override { return SrcOilCost; }
  std::string SrcOilEdit() const override { return SrcOil; }
  std::string SrcOthCostEdit() const override { return SrcOthCost; }
};

// The number an edit of the connected source holds, read with StrToNum at
// this moment; 0 when no source is connected.
long double ParamValue(std::string (TParamSource::*Edit)() const);
