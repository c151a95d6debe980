#pragma once

// The layer calculator opened from the main window, with a small catalogue in the program directory.

#include "files/building_file.h"
#include "model/building_record.h"
#include "model/cp1252.h"
#include "model/example_buildings.h"
#include "model/program_files.h"
#include "tools/material_catalog.h"
#include "ui/main_window_fixture.h"
#include "ui/tools/copy_layers_dialog.h"
#include "ui/tools/layer_calculator_window.h"
#include "ui/tools/layer_tool_commands.h"

#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

namespace orv::test {

inline const char* const kCatalog[] = {
    "1;1;;Mauerwerk;;;0,24;;;;1400",     "2;1;;Kalksandstein 1800;;;0,99;;;;1800",
    "3;2;;Kalkzementputz;;;1,0;;;;1800", "4;3;;Mineralwolle WLS 035;;;0,035;;;;30",
    "5;5;;Stahlbeton;;;2,3;;;;2300",
};

class LayerCalculatorTest : public MainWindowTest
{
  protected:
    void writeCatalog()
    {
        QFile f(programDir() + QLatin1String(kCatalogFileName));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        for (const char* line : kCatalog)
            f.write(encodeCp1252(QString::fromUtf8(line) + QStringLiteral("\r\n")));
    }
    void startWithCatalog(SettingsRecord settings)
    {
        writeCatalog();
        start(settings);
    }
    void startWithCatalog() { startWithCatalog(exampleSettings(programDir())); }

    LayerCalculatorWindow* calculator() { return app->layerTool().calculator(); }
    // The offscreen platform has no window manager that would activate the window shown.
    void activateCalculator()
    {
        ASSERT_NE(calculator(), nullptr);
        QApplication::processEvents(); // the platform's own activation first, so it cannot come later
        QApplication::setActiveWindow(calculator());
    }
    template <typename T = QWidget> T* part(const char* name)
    {
        T* found = calculator() ? calculator()->findChild<T*>(QString::fromLatin1(name)) : nullptr;
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QTableWidget* table() { return calculator()->layerTable(); }
    QString cell(int row, int column) { return table()->item(row - 1, column)->text(); }
    QStringList numbers()
    {
        QStringList result;
        for (int row = 1; row <= kLayerRows; ++row)
            result << cell(row, 0);
        return result;
    }
    QString field(const char* name) { return part<QLineEdit>(name)->text(); }

    void openCalculator()
    {
        command("Ak_Wert")->trigger();
        if (calculator())
            activateCalculator();
    }
    void selectMaterial(int listRow)
    {
        QTableWidget* list = calculator()->catalogList();
        list->setFocus();
        list->setCurrentCell(listRow - 1, 1);
    }
    // Picks a catalogue row and inserts it with the key f, answering the thickness question.
    void insertLayer(int listRow, const QString& thickness)
    {
        selectMaterial(listRow);
        dialogs.script.inputs.push_back(thickness);
        QTest::keyClick(calculator()->catalogList(), Qt::Key_F);
    }
    // Types into a layer cell as the user would: select it, type, Enter.
    void typeIntoCell(int row, int column, const QString& keys)
    {
        table()->setFocus();
        table()->setCurrentCell(row - 1, column);
        QTest::keyClick(table(), Qt::Key_F2);
        QWidget* editor = QApplication::focusWidget();
        ASSERT_NE(editor, table());
        auto* edit = qobject_cast<QLineEdit*>(editor);
        ASSERT_NE(edit, nullptr);
        edit->selectAll();
        QTest::keyClicks(edit, keys);
        QTest::keyClick(edit, Qt::Key_Return);
        QApplication::processEvents();
    }
    LayerTable& storedBuildingLayers(int kind) { return session().building.LayerTables[kind - 1]; }
};

} // namespace orv::test
