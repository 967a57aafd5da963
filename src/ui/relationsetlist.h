#pragma once

#include <QComboBox>
#include <QFont>
#include <QStringList>

#include <optional>

namespace talven {

// The relation-set list: a drop-down list with an editable text
// field that shows a prompt while no entry is selected. Only the learner's
// choice of an entry counts as a choice; text typed into the field is never
// taken for a set, even when it spells an entry.
class RelationSetList : public QComboBox {
    Q_OBJECT
public:
    explicit RelationSetList(QWidget *parent = nullptr);

    // Replaces every entry and shows `prompt` with no entry selected.
    void fill(const QStringList &entries, const QString &prompt);

    // A line edit keeps this many pixels free either side of its text.
    static constexpr int lineEditTextMargin = 2;

signals:
    // The learner picked entry `index` from the list, by mouse, keys or wheel.
    void chosen(int index);
    // The learner clicked the list while it is locked (disabled).
    void clickedWhileLocked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fitFontToEntries(const QStringList &texts);

    std::optional<QFont> layoutFont_;
};

}  // namespace talven
