// The string grid: fixed row and column as cells of the grid, an in-place editor whose text
// reaches the cell at every change, and rows moved by dragging their fixed cell.
#include <QApplication>
#include <QHash>
#include <QHeaderView>
#include <QLineEdit>
#include <QMouseEvent>
#include <QFontMetrics>
#include <QStyle>
#include <QPointer>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <algorithm>
#include <map>
#include <utility>

#include "platform/qt/control_impl.h"
#include "platform/qt/control_keys.h"

namespace ui {

namespace {

class GridImpl;

class GridDelegate : public QStyledItemDelegate {
 public:
  GridDelegate(GridImpl* g, QObject* parent) : QStyledItemDelegate(parent), grid_(g) {}
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const override;
  void setEditorData(QWidget* editor, const QModelIndex& index) const override {
    auto* le = static_cast<QLineEdit*>(editor);
    const QString t = index.data(Qt::EditRole).toString();
    const ProgramTextChange program(le);
    if (le->text() != t) le->setText(t);
  }
  void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override {
    model->setData(index, static_cast<QLineEdit*>(editor)->text());
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  GridImpl* grid_;
};

class GridImpl : public ControlImpl {
 public:
  explicit GridImpl(QWidget* parent) : ControlImpl(new QTableWidget(parent), StackLayer::Windowed) {
    consumeMouse = false;
    table = static_cast<QTableWidget*>(widget);
    table->horizontalHeader()->hide();
    table->verticalHeader()->hide();
    table->horizontalHeader()->setMinimumSectionSize(1);
    table->verticalHeader()->setMinimumSectionSize(1);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    delegate = new GridDelegate(this, table);
    table->setItemDelegate(delegate);
    table->viewport()->installEventFilter(this);
  }
  // The table goes first, while the state its editor and delegate look at still exists.
  ~GridImpl() override {
    QWidget* w = widget;
    widget = nullptr;
    table = nullptr;
    delete w;
  }

  QTableWidget* table;
  GridDelegate* delegate = nullptr;
  QPointer<QLineEdit> editor;
  int fixedCols = 1, fixedRows = 1;
  int defaultColWidth = 64, defaultRowHeight = 24;
  bool editing = false, rowMoving = false;
  bool bypass = false;      // a replacement character on its way, past the handlers
  bool openingKey = false;  // the key the grid saw opens the editor: not seen twice
  bool programChange = false;
  int dragFrom = -1;
  QString typedText;  // what the last key the handlers saw types: the opening key's, for a new editor

  // The number rules of columns, and the refusal every refused cell of theirs shows, by
  // (row, column): the first entry is the grid's first refused cell.
  std::map<int, TNumberRule> rules;
  std::map<std::pair<int, int>, std::string> refused;
  // What a key or a paste types into a cell passes its column's rule, then the grid's filter.
  TKeyPressEvent typing = [this](Control* s, char32_t& k) {
    const int r = table->currentRow(), c = table->currentColumn();
    const auto rule = rules.find(c);
    if (rule != rules.end() && !IsFixed(r, c) && rule->second.Keys) rule->second.Keys(k);
    if (k != 0 && G().OnKeyPress) G().OnKeyPress(s, k);
  };

  // Whether the whole text shows in its cell, within the margins the cell's text keeps. A
  // grid's cells repeat their texts, and a text's advance stays while the font does.
  bool FitsCell(const QString& text, int col) {
    const int margin = table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1;
    if (!(advancesFont == table->font())) {
      advancesFont = table->font();
      advances.clear();
    }
    auto known = advances.find(text);
    if (known == advances.end()) {
      // Typing adds a text at every key: what is kept stays small.
      if (advances.size() >= 4096) advances.clear();
      known = advances.insert(text, QFontMetrics(advancesFont).horizontalAdvance(text));
    }
    return *known <= table->columnWidth(col) - 2 * margin - 1;
  }
  QFont advancesFont;
  QHash<QString, int> advances;
  QString CellText(int row, int col) const {
    const QTableWidgetItem* it = table->item(row, col);
    return it ? it->text() : QString();
  }
  TFieldRefusal Refusal(const std::pair<int, int>& cell, const std::string& line) const {
    return {owner, cell.second, cell.first, line, HoldsNoEntry(FromQ(CellText(cell.first, cell.second)))};
  }
  // A refused cell's text shows red; an empty one named is still to be typed.
  bool ShowsRed(int row, int col) const {
    const auto r = refused.find({row, col});
    return r != refused.end() && !Refusal(r->first, r->second).ToBeTyped;
  }
  TFieldRefusal ShownRefusal() const override {
    if (refused.empty()) return {};
    return Refusal(refused.begin()->first, refused.begin()->second);
  }
  bool HasNumberRule() const override { return !rules.empty(); }
  // One cell read by its column's rule: its text red while refused, in the cell and in an
  // editor open on it. True when the refusal shown changed.
  bool LookAtCell(int row, int col) {
    const auto rule = rules.find(col);
    if (rule == rules.end() || row < 0 || row >= table->rowCount() || col >= table->columnCount()) return false;
    const QString text = CellText(row, col);
    const std::string line =
        IsFixed(row, col) ? std::string() : RuleRefusal(rule->second, FromQ(text), FitsCell(text, col), col, row);
    const std::pair<int, int> key{row, col};
    const auto was = refused.find(key);
    const bool change = (was == refused.end()) != line.empty() || (was != refused.end() && was->second != line);
    if (!change) return false;
    if (line.empty()) refused.erase(was);
    else refused[key] = line;
    const bool red = ShowsRed(row, col);
    const QSignalBlocker block(table);
    QTableWidgetItem* item = ItemAt(row, col);
    if (!red) item->setData(Qt::ForegroundRole, QVariant());
    else item->setForeground(QBrush(ToQColor(RefusedTextColour)));
    if (editor && table->currentRow() == row && table->currentColumn() == col) {
      QPalette pal = editor->palette();
      pal.setColor(QPalette::Text, red ? ToQColor(RefusedTextColour) : table->palette().color(QPalette::Text));
      editor->setPalette(pal);
    }
    return true;
  }
  // A change of cells: the form's refusal line follows the first refused cell.
  template <class Cells>
  void LookAt(Cells&& cells) {
    const TFieldRefusal before = ShownRefusal();
    cells();
    const TFieldRefusal after = ShownRefusal();
    if (before.Line != after.Line || before.Row != after.Row || before.Col != after.Col) NumberLookChanged(owner);
  }
  void LookAtCellNow(int row, int col) {
    LookAt([&] {
      LookAtCell(row, col);
      for (const auto& [c, rule] : rules)
        if (rule.ReadsRow && c != col) LookAtCell(row, c);
    });
  }
  void LookAtColumns() {
    LookAt([&] {
      refused.clear();
      for (const auto& [col, rule] : rules)
        for (int r = 0; r < table->rowCount(); ++r) {
          // Cleared above: every cell is read again, and its colour set from scratch.
          if (QTableWidgetItem* it = table->item(r, col)) {
            const QSignalBlocker block(table);
            it->setData(Qt::ForegroundRole, QVariant());
          }
          LookAtCell(r, col);
        }
    });
  }
  // Texts, widths and font stay: a cell's look changes only where its verdict does. Tables
  // are mostly empty cells.
  void Recheck() override {
    LookAt([&] {
      for (const auto& [col, rule] : rules)
        if (rule.FollowsSettings)
          for (int r = 0; r < table->rowCount(); ++r) {
            const QTableWidgetItem* it = rule.TakesEmpty ? table->item(r, col) : nullptr;
            if (rule.TakesEmpty && (!it || it->text().isEmpty()) && !refused.count({r, col})) continue;
            LookAtCell(r, col);
          }
    });
  }
  bool TakeNumberRule(int Col, TNumberRule Rule) override {
    if (Col < 0) return false;
    rules[Col] = std::move(Rule);
    LookAtColumns();
    return true;
  }
  TFieldRefusal ReadRefusal() override {
    LookAtColumns();
    return ShownRefusal();
  }
  TFieldRefusal ReadCellRefusal(int Col, int Row) override {
    LookAtCellNow(Row, Col);
    const auto r = refused.find({Row, Col});
    return r == refused.end() ? TFieldRefusal{} : Refusal(r->first, r->second);
  }
  void ApplyFont() override {
    ControlImpl::ApplyFont();
    if (owner) LookAtColumns();
  }

  StringGrid& G() const { return *static_cast<StringGrid*>(owner); }
  TColor DefaultColor() const override { return clWhite; }
  void ApplyColor() override {
    QPalette pal = widget->palette();
    pal.setColor(QPalette::Base, ToQColor(EffectiveColor()));
    widget->setPalette(pal);
  }

  bool IsFixed(int row, int col) const { return row < fixedRows || col < fixedCols; }

  QTableWidgetItem* ItemAt(int row, int col) {
    QTableWidgetItem* it = table->item(row, col);
    if (!it) {
      // Styled before it joins the grid, where each change of it would be announced.
      it = new QTableWidgetItem;
      StyleItem(it, row, col);
      table->setItem(row, col, it);
    }
    return it;
  }

  // Every resize restyles every cell: a cell already styled so is left alone, as each change
  // of a cell redraws the grid.
  void StyleItem(QTableWidgetItem* it, int row, int col) {
    Qt::ItemFlags flags = Qt::ItemIsEnabled;
    QBrush background;
    if (IsFixed(row, col)) {
      background = QBrush(ToQColor(clBtnFace));
    } else {
      flags |= Qt::ItemIsSelectable;
      if (editing) flags |= Qt::ItemIsEditable;
    }
    if (it->data(Qt::BackgroundRole) != QVariant(background)) it->setBackground(background);
    if (it->flags() != flags) it->setFlags(flags);
  }

  void Restyle() {
    const QSignalBlocker block(table);
    for (int r = 0; r < table->rowCount(); ++r)
      for (int c = 0; c < table->columnCount(); ++c) StyleItem(ItemAt(r, c), r, c);
    table->setEditTriggers(editing ? QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                                         QAbstractItemView::EditKeyPressed
                                   : QAbstractItemView::NoEditTriggers);
  }

  void Resize(int rows, int cols) {
    const QSignalBlocker block(table);
    const int oldRows = table->rowCount(), oldCols = table->columnCount();
    table->setRowCount(std::max(0, rows));
    table->setColumnCount(std::max(0, cols));
    for (int r = oldRows; r < table->rowCount(); ++r) table->setRowHeight(r, defaultRowHeight);
    for (int c = oldCols; c < table->columnCount(); ++c) table->setColumnWidth(c, defaultColWidth);
    Restyle();
    if (owner) LookAtColumns();
  }

  void Attach(Control* o) override {
    ControlImpl::Attach(o);
    QObject::connect(table, &QTableWidget::currentCellChanged, table,
                     [this](int row, int col, int prevRow, int prevCol) { CurrentChanged(row, col, prevRow, prevCol); });
  }

  void SetCurrentSilently(int row, int col) {
    const QSignalBlocker block(table);
    table->setCurrentCell(row, col);
  }

  // The user moved to another cell: fixed cells are never current, and the program may refuse.
  void CurrentChanged(int row, int col, int prevRow, int prevCol) {
    if (programChange || row < 0 || col < 0) return;
    if (IsFixed(row, col)) {
      SetCurrentSilently(prevRow, prevCol);
      return;
    }
    bool can = true;
    if (G().OnSelectCell) Application::Guard([&] { G().OnSelectCell(owner, col, row, can); });
    if (!can) SetCurrentSilently(prevRow, prevCol);
  }

  bool HandleKey(QObject* target, QKeyEvent* e) {
    StringGrid& g = G();
    char32_t retyped = 0;
    const bool swallowed = RunKeyHandlers({owner, &g.OnKeyDown, &typing, &g.OnKeyUp}, e, retyped);
    typedText = NoteTypedKey(target, e, swallowed, retyped);
    if (retyped) Retype(target, retyped, bypass);
    return swallowed;
  }

  bool WouldOpenEditor(QKeyEvent* e) const {
    if (!editing || editor || e->type() != QEvent::KeyPress) return false;
    if (TypedCharacter(e->text(), e->key()) == 0) return false;
    const int r = table->currentRow(), c = table->currentColumn();
    return r >= 0 && c >= 0 && !IsFixed(r, c);
  }

  bool eventFilter(QObject* watched, QEvent* e) override {
    if (!owner || !table) return false;
    if (watched == table->viewport()) {
      const QEvent::Type t = e->type();
      const bool mouse = t == QEvent::MouseButtonPress || t == QEvent::MouseMove || t == QEvent::MouseButtonRelease;
      return mouse && ViewportEvent(static_cast<QMouseEvent*>(e), t);
    }
    if (watched == widget && (e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease)) {
      // Keys the in-place editor passed on were handled when the editor got them.
      if (bypass || (editor && QApplication::focusWidget() == editor.data())) return false;
      auto* ke = static_cast<QKeyEvent*>(e);
      const bool opens = WouldOpenEditor(ke);
      openingKey = false;
      if (opens) openingKey = true;
      const bool swallowed = HandleKey(widget, ke);
      if (swallowed) openingKey = false;
      return swallowed;
    }
    return ControlImpl::eventFilter(watched, e);
  }

  bool ViewportEvent(QMouseEvent* me, QEvent::Type type) {
    if (!rowMoving) return false;
    if (type == QEvent::MouseButtonPress && me->button() == Qt::LeftButton) {
      const QPoint p = me->position().toPoint();
      const int row = table->rowAt(p.y()), col = table->columnAt(p.x());
      if (row >= fixedRows && col >= 0 && col < fixedCols) {
        dragFrom = row;
        return true;
      }
    } else if (type == QEvent::MouseMove && dragFrom >= 0) {
      return true;
    } else if (type == QEvent::MouseButtonRelease && dragFrom >= 0) {
      int to = table->rowAt(me->position().toPoint().y());
      if (to < 0) to = me->position().y() < 0 ? fixedRows : table->rowCount() - 1;
      to = std::clamp(to, fixedRows, table->rowCount() - 1);
      const int from = dragFrom;
      dragFrom = -1;
      if (to != from) G().MoveRow(from, to);
      return true;
    }
    return false;
  }

  friend class GridDelegate;
};

QWidget* GridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const {
  auto* le = new QLineEdit(parent);
  le->setFrame(false);
  TypedTextGuard* guard = GuardTypedText(le, grid_->owner, &grid_->typing);
  if (grid_->openingKey) guard->typed = grid_->typedText;
  const QPersistentModelIndex target(index);
  GridImpl* grid = grid_;
  // The cell holds what is typed at once, so the program reads it while editing goes on.
  QObject::connect(le, &QLineEdit::textEdited, le, [grid, target](const QString& t) {
    if (!target.isValid() || !grid->table) return;
    grid->table->model()->setData(target, t);
    grid->LookAtCellNow(target.row(), target.column());
  });
  grid_->editor = le;
  // A refused cell's editor shows its text red as well.
  if (grid_->ShowsRed(index.row(), index.column())) {
    QPalette pal = le->palette();
    pal.setColor(QPalette::Text, ToQColor(RefusedTextColour));
    le->setPalette(pal);
  }
  return le;
}

bool GridDelegate::eventFilter(QObject* watched, QEvent* e) {
  if ((e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease) && grid_->owner && grid_->table &&
      watched == grid_->editor.data()) {
    if (grid_->openingKey && e->type() == QEvent::KeyPress) {
      grid_->openingKey = false;
    } else if (!grid_->bypass) {
      if (grid_->HandleKey(watched, static_cast<QKeyEvent*>(e))) return true;
    }
  }
  return QStyledItemDelegate::eventFilter(watched, e);
}

}  // namespace

StringGrid::StringGrid(Control* parent, const std::string& name)
    : Control(parent, name, std::make_unique<GridImpl>(ParentWidgetOf(parent))) {
  Attach();
  static_cast<GridImpl&>(*impl_).Resize(5, 5);
  SetBounds(0, 0, 320, 120);
}

void StringGrid::SetColCount(int n) {
  auto& g = static_cast<GridImpl&>(*impl_);
  g.Resize(g.table->rowCount(), n);
}
int StringGrid::ColCount() const { return static_cast<GridImpl&>(*impl_).table->columnCount(); }
void StringGrid::SetRowCount(int n) {
  auto& g = static_cast<GridImpl&>(*impl_);
  g.Resize(n, g.table->columnCount());
}
int StringGrid::RowCount() const { return static_cast<GridImpl&>(*impl_).table->rowCount(); }
void StringGrid::SetFixedCols(int n) {
  auto& g = static_cast<GridImpl&>(*impl_);
  g.fixedCols = std::clamp(n, 0, 1);
  g.Restyle();
}
void StringGrid::SetFixedRows(int n) {
  auto& g = static_cast<GridImpl&>(*impl_);
  g.fixedRows = std::clamp(n, 0, 1);
  g.Restyle();
}
int StringGrid::FixedCols() const { return static_cast<GridImpl&>(*impl_).fixedCols; }
int StringGrid::FixedRows() const { return static_cast<GridImpl&>(*impl_).fixedRows; }

bool StringGrid::FitsCell(int col, const std::string& text) const {
  return static_cast<GridImpl&>(*impl_).FitsCell(ToQ(text), col);
}

std::string StringGrid::Cell(int col, int row) const {
  auto& g = static_cast<GridImpl&>(*impl_);
  if (row < 0 || col < 0 || row >= g.table->rowCount() || col >= g.table->columnCount()) return std::string();
  const QTableWidgetItem* it = g.table->item(row, col);
  return it ? FromQ(it->text()) : std::string();
}

void StringGrid::SetCell(int col, int row, const std::string& text) {
  auto& g = static_cast<GridImpl&>(*impl_);
  if (row < 0 || col < 0 || row >= g.table->rowCount() || col >= g.table->columnCount()) return;
  {
    const QSignalBlocker block(g.table);
    g.ItemAt(row, col)->setText(ToQ(text));
    // An editor open on the cell shows the new text as well.
    if (g.editor && g.table->currentRow() == row && g.table->currentColumn() == col && g.editor->text() != ToQ(text))
      g.editor->setText(ToQ(text));
  }
  g.LookAtCellNow(row, col);
  g.table->viewport()->update();
}

void StringGrid::SetColWidth(int col, int width) {
  auto& g = static_cast<GridImpl&>(*impl_);
  if (col < 0 || col >= g.table->columnCount()) return;
  g.table->setColumnWidth(col, std::max(0, width));
  if (g.rules.count(col)) g.LookAtColumns();
}
int StringGrid::ColWidth(int col) const { return static_cast<GridImpl&>(*impl_).table->columnWidth(col); }
void StringGrid::SetDefaultColWidth(int w) {
  auto& g = static_cast<GridImpl&>(*impl_);
  g.defaultColWidth = w;
  for (int c = 0; c < g.table->columnCount(); ++c) g.table->setColumnWidth(c, w);
  g.LookAtColumns();
}
void StringGrid::SetDefaultRowHeight(int h) {
  auto& g = static_cast<GridImpl&>(*impl_);
  g.defaultRowHeight = h;
  g.table->verticalHeader()->setDefaultSectionSize(h);
  for (int r = 0; r < g.table->rowCount(); ++r) g.table->setRowHeight(r, h);
}
void StringGrid::SetEditing(bool v) {
  auto& g = static_cast<GridImpl&>(*impl_);
  g.editing = v;
  g.Restyle();
}
void StringGrid::SetRowMoving(bool v) { static_cast<GridImpl&>(*impl_).rowMoving = v; }

void StringGrid::MoveRow(int from, int to) {
  auto& g = static_cast<GridImpl&>(*impl_);
  const int rows = g.table->rowCount(), cols = g.table->columnCount();
  if (from < 0 || to < 0 || from >= rows || to >= rows || from == to) return;
  if (g.editor) g.table->closePersistentEditor(g.table->currentItem());
  std::vector<std::vector<QString>> text(rows, std::vector<QString>(cols));
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) text[r][c] = g.ItemAt(r, c)->text();
  std::vector<QString> moved = text[from];
  text.erase(text.begin() + from);
  text.insert(text.begin() + to, moved);
  {
    const QSignalBlocker block(g.table);
    for (int r = 0; r < rows; ++r)
      for (int c = 0; c < cols; ++c) g.ItemAt(r, c)->setText(text[r][c]);
  }
  g.LookAtColumns();
  g.table->viewport()->update();
  if (OnRowMoved) Application::Guard([&] { OnRowMoved(this, from, to); });
}

int StringGrid::Row() const { return static_cast<GridImpl&>(*impl_).table->currentRow(); }
int StringGrid::Col() const { return static_cast<GridImpl&>(*impl_).table->currentColumn(); }

void StringGrid::SetRowCol(int col, int row) {
  auto& g = static_cast<GridImpl&>(*impl_);
  g.programChange = true;
  g.SetCurrentSilently(row, col);
  g.programChange = false;
}

}  // namespace ui
