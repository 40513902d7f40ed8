/*
 * Moves the menu's strip between pages and decides when a page counts as shown. A click or a
 * finished drag picks a target, SlideTo animates the strip there, and CommitPage hides the old
 * page and shows the new one at the end. `_currentPageIndex` is thus the target, which runs ahead
 * of `_visiblePageIndex` during a slide. Clicks and drags can't redirect a running slide.
 */
#include "ui/menu/MenuManager.h"

#include <QQmlEngine>

#include <cmath>

namespace {

constexpr int OpeningPage = 2;
constexpr int SwitchMilliseconds = 300;
constexpr double SnapThreshold = 0.05;

} // namespace

MenuManager::MenuManager(std::vector<std::unique_ptr<Page>> pages) : _pages(std::move(pages)) {
    // PageAt hands these parentless objects to QML, whose garbage collector could otherwise delete
    // a page that `_pages` still owns.
    for (const auto& page : _pages) {
        QQmlEngine::setObjectOwnership(page.get(), QQmlEngine::CppOwnership);
    }
    _slide.setDuration(SwitchMilliseconds);
    _slide.setEasingCurve(QEasingCurve::OutCubic);
    connect(&_slide, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        // Setting up a stopped slide can emit values too, and these must not move the strip.
        if (IsAnimating()) {
            SetPosition(value.toDouble());
        }
    });
    connect(&_slide, &QVariantAnimation::stateChanged, this, &MenuManager::animatingChanged);
    connect(&_slide, &QVariantAnimation::finished, this, [this] { CommitPage(_currentPageIndex); });
    SelectPage(OpeningPage);
}

void MenuManager::SelectPage(int index) {
    index = Clamp(index);
    // At the start no page is visible (-1), so even a menu of one page, clamped to index 0, slides
    // and commits.
    if (index != _currentPageIndex || index != _visiblePageIndex) {
        SlideTo(index);
    }
}

Page* MenuManager::PageAt(int index) const {
    return index >= 0 && index < PageCount() ? _pages[index].get() : nullptr;
}

void MenuManager::OnMenuButtonClick(int index) {
    if (!IsAnimating() && index != _currentPageIndex) {
        SelectPage(index);
    }
    // During a slide this only lights the clicked button; CommitPage lights the target's again at
    // the end.
    UpdateButtonStates(index);
}

void MenuManager::OnDragged(double position) {
    if (!IsAnimating()) {
        SetPosition(position);
        UpdateButtonStates(NearestPage());
    }
}

void MenuManager::OnEndDrag() {
    if (IsAnimating()) {
        return;
    }
    // Let go at 1.6, the strip slides to page 2; at 2.03 it is near enough to commit without a
    // slide.
    if (const int nearest = NearestPage(); std::abs(_position - nearest) > SnapThreshold) {
        SlideTo(nearest);
    } else {
        CommitPage(nearest);
    }
}

int MenuManager::Clamp(int index) const {
    return std::max(0, std::min(index, PageCount() - 1));
}

int MenuManager::NearestPage() const {
    return Clamp(static_cast<int>(std::nearbyint(_position))); // Halves go to the even page.
}

void MenuManager::SlideTo(int index) {
    _currentPageIndex = index;
    UpdateButtonStates(index);
    // Stopped midway, a slide doesn't emit `finished`, so its old target is not committed. The new
    // one starts from where the strip stands.
    _slide.stop();
    _slide.setStartValue(_position);
    _slide.setEndValue(static_cast<double>(index));
    _slide.start();
}

void MenuManager::CommitPage(int index) {
    UpdateButtonStates(index);
    // A drag that falls back to the shown page ends here, without hiding and showing it again.
    if (index == _visiblePageIndex) {
        return;
    }
    if (Page* previous = PageAt(_visiblePageIndex)) {
        previous->Hide();
    }
    _currentPageIndex = _visiblePageIndex = index;
    if (Page* next = PageAt(index)) {
        next->Show();
    }
}

void MenuManager::SetPosition(double position) {
    _position = position;
    emit positionChanged();
}

void MenuManager::UpdateButtonStates(int index) {
    if (std::exchange(_highlightedIndex, index) != index) {
        emit highlightChanged();
    }
}
