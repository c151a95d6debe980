#pragma once

#include "print/analysis_report.h"

#include <QDialog>

#include <array>
#include <optional>

class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QTableWidget;

namespace orv {

class AnalysisChart;
class InputEdit;

// "Auswertung": the loss breakdown as bars, the load line with the heat pump's demand and capacity lines,
// the design sheet's inputs (surcharges, the heat pump's two data-sheet points, the consumption check), and
// every figure as text in two tables for keyboard and screen reader. Modeless; closing only hides it. It
// shows what it is given (AnalysisCommands keeps it following the main window's results and building) and
// reports the sheet as typed.
class AnalysisWindow final : public QDialog
{
    Q_OBJECT

  public:
    explicit AnalysisWindow(QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(AnalysisWindow)

    // Shows these figures (kept by the caller until the next call), or nothing.
    void showFigures(const AnalysisFigures* figures);

    // Shows a building's sheet in the inputs; reports nothing.
    void showInputs(const DesignInputs& inputs);
    // The sheet as typed: a field that is no value in range counts at its default.
    const DesignInputs& inputs() const { return m_inputs; }

    QLineEdit* pumpEdit(int index) const { return m_pump[index]; } // t1, p1, t2, p2
    InputEdit* designEdit(DesignField field) const { return m_fields[static_cast<int>(field)]; }
    QComboBox* fuelChoice() const { return m_fuel; }
    QLabel* pumpNote() const { return m_pumpNote; }
    QTableWidget* figuresTable() const { return m_figuresTable; }
    QTableWidget* loadTable() const { return m_loadTable; }

  signals:
    void inputsChanged();

  private:
    QWidget* buildPumpGroup();
    QWidget* buildDesignGroup();
    QWidget* buildConsumptionGroup();
    InputEdit* addField(QFormLayout* form, DesignField field, QChar mnemonic);
    void fieldEdited(DesignField field);
    void pumpEdited(int index);
    void showPumpNote();
    void fuelChosen(int index);
    void showAmountUnit();
    void fillTables(const AnalysisFigures* figures);

    AnalysisChart* m_bars = nullptr;
    AnalysisChart* m_chart = nullptr;
    std::array<QLineEdit*, 4> m_pump{};
    std::array<InputEdit*, kDesignFields> m_fields{};
    QComboBox* m_fuel = nullptr;
    QLabel* m_amountCaption = nullptr;
    QLabel* m_pumpNote = nullptr; // why the heat pump has no line
    DesignInputs m_inputs;
    bool m_showing = false; // filling the inputs from a building: no change to report
    QTableWidget* m_figuresTable = nullptr;
    QTableWidget* m_loadTable = nullptr;
};

} // namespace orv
