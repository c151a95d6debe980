#pragma once

#include "core/variant_comparison.h"

#include <QDialog>

class QLineEdit;
class QPushButton;
class QTableWidget;

namespace orv {

class ComparisonBars;

// "Variantenvergleich": the reference and the variant named above a table of both sides' figures with the
// change and the change in percent, and the loss parts as pairs of bars. Modeless; it shows what it is
// given (ComparisonCommands keeps it following the main window) and forwards the user's commands.
class ComparisonWindow final : public QDialog
{
    Q_OBJECT

  public:
    explicit ComparisonWindow(QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(ComparisonWindow)

    // Kept by the caller until the next call.
    void showComparison(const VariantComparison& comparison);

    QLineEdit* referenceField() const { return m_reference; }
    QLineEdit* variantField() const { return m_variant; }
    QTableWidget* table() const { return m_table; }
    QPushButton* swapButton() const { return m_swap; }

  signals:
    void swapRequested();
    void printRequested();
    void pdfRequested();
    void previewRequested();

  private:
    QLineEdit* m_reference = nullptr;
    QLineEdit* m_variant = nullptr;
    QTableWidget* m_table = nullptr;
    ComparisonBars* m_bars = nullptr;
    QPushButton* m_swap = nullptr;
};

} // namespace orv
