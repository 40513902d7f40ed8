#pragma once

#include "platform/core/ScopedInstance.h"
#include "ui/menu/Page.h"

#include <QVariantAnimation>

#include <memory>
#include <vector>

/// The pager of the menu: where its strip stands, which page is shown and which bar button is lit.
class MenuManager : public QObject, public ScopedInstance<MenuManager> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the menu scene")
    Q_PROPERTY(int pageCount READ PageCount CONSTANT)
    Q_PROPERTY(double position READ Position NOTIFY positionChanged)
    Q_PROPERTY(int highlightedIndex READ HighlightedIndex NOTIFY highlightChanged)
    Q_PROPERTY(bool isAnimating READ IsAnimating NOTIFY animatingChanged)

public:
    /// From left to right; null leaves a slot empty. The menu opens by sliding to the third page.
    explicit MenuManager(std::vector<std::unique_ptr<Page>> pages);

    int PageCount() const { return static_cast<int>(_pages.size()); }
    /// In page widths from the first page.
    double Position() const { return _position; }
    int HighlightedIndex() const { return _highlightedIndex; }
    bool IsAnimating() const { return _slide.state() == QAbstractAnimation::Running; }

    /// Slides to the first page that is a T. Null when there is none.
    template <std::derived_from<Page> T>
    T* GoToPage() {
        for (int index = 0; index < PageCount(); ++index) {
            if (auto* page = dynamic_cast<T*>(PageAt(index))) {
                SelectPage(index);
                return page;
            }
        }
        return nullptr;
    }

    void SelectPage(int index);

    Q_INVOKABLE Page* PageAt(int index) const;
    Q_INVOKABLE void OnMenuButtonClick(int index);
    Q_INVOKABLE void OnDragged(double position);
    Q_INVOKABLE void OnEndDrag();

signals:
    void positionChanged();
    void highlightChanged();
    void animatingChanged();

private:
    int Clamp(int index) const;
    int NearestPage() const;
    void SlideTo(int index);
    void CommitPage(int index);
    void SetPosition(double position);
    void UpdateButtonStates(int index);

    std::vector<std::unique_ptr<Page>> _pages;
    QVariantAnimation _slide;
    double _position = 0;
    int _currentPageIndex = 0;
    int _visiblePageIndex = -1;
    int _highlightedIndex = -1;
};
