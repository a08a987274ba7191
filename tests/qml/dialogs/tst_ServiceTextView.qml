import QtQuick
import QtQuick.Controls
import QtTest
import KlarVis
import "../TestHelpers.js" as Helpers

// The block view of a service text as a reader uses it: a sentence is selected with the mouse and
// copied with Ctrl+C, a bare address is a link that is reported on a click and on nothing else,
// task items show their box, and the paging keys go on working after a click into the text.
TestCase {
    id: testCase
    name: "ServiceTextView"
    when: windowShown
    width: 800
    height: 600
    visible: true

    Component {
        id: viewComponent
        ServiceTextView {
            width: 600
            height: 400
        }
    }

    // Takes what the clipboard holds, out of the way of the mouse.
    Component {
        id: pasteComponent
        TextEdit { visible: false }
    }

    Component {
        id: buttonComponent
        Button { text: "Schließen" }
    }

    SignalSpy {
        id: linkSpy
        signalName: "linkActivated"
    }

    function init() {
        failOnWarning(/.*/)
    }

    function makeView(markdown) {
        const view = createTemporaryObject(viewComponent, testCase, { markdown: markdown })
        verify(view)
        linkSpy.target = view
        linkSpy.clear()
        tryVerify(() => blocks(view).length > 0)
        for (const block of blocks(view))
            Helpers.settle(testCase, block)
        return view
    }

    // The text items of the blocks on screen, top to bottom.
    function blocks(view) {
        const found = []
        const items = view.contentItem.children
        for (let i = 0; i < items.length; ++i) {
            const block = items[i]
            for (let j = 0; j < block.children.length; ++j) {
                const child = block.children[j]
                if (child.objectName === "blockText" && child.visible && block.visible)
                    found.push(child)
            }
        }
        return found.sort((a, b) => a.mapToItem(view, 0, 0).y - b.mapToItem(view, 0, 0).y)
    }

    function plain(textItem) {
        return textItem.getText(0, textItem.length)
    }

    // The middle of the character at `index` of a block.
    function charCentre(textItem, index) {
        const r = textItem.positionToRectangle(index)
        return Qt.point(r.x + 2, r.y + r.height / 2)
    }

    function clipboardText() {
        const paste = createTemporaryObject(pasteComponent, testCase)
        paste.paste()
        return paste.text
    }

    function test_sentenceIsSelectedAndCopied() {
        const view = makeView("Wir speichern nichts ohne Grund. Der zweite Satz bleibt stehen.\n\nEin zweiter Absatz.")
        const first = blocks(view)[0]
        const text = plain(first)
        const from = charCentre(first, 0)
        const end = text.indexOf(" Der")
        const to = charCentre(first, end)
        mousePress(first, from.x - 2, from.y)
        mouseMove(first, (from.x + to.x) / 2, from.y)
        mouseMove(first, to.x - 2, to.y)
        mouseRelease(first, to.x - 2, to.y)
        compare(first.selectedText, "Wir speichern nichts ohne Grund.")
        keyClick(Qt.Key_C, Qt.ControlModifier)
        compare(clipboardText(), "Wir speichern nichts ohne Grund.")
        // Selecting stays a reader's act: the text itself cannot be changed.
        keyClick(Qt.Key_X)
        keyClick(Qt.Key_Delete)
        compare(plain(first), text)
        compare(linkSpy.count, 0)
    }

    function test_bareAddressOpensOnClickOnly() {
        const view = makeView("Die Bedingungen stehen unter https://example.org/agb und sonst nirgends.")
        const block = blocks(view)[0]
        const at = plain(block).indexOf("example")
        const p = charCentre(block, at)
        compare(block.linkAt(p.x, p.y), "https://example.org/agb")
        // A drag that starts on the link selects and opens nothing.
        const q = charCentre(block, at + 10)
        mousePress(block, p.x, p.y)
        mouseMove(block, (p.x + q.x) / 2, p.y)
        mouseMove(block, q.x, q.y)
        mouseRelease(block, q.x, q.y)
        verify(block.selectedText.length > 0)
        compare(linkSpy.count, 0)
        mouseClick(block, p.x, p.y)
        compare(linkSpy.count, 1)
        compare(linkSpy.signalArguments[0][0], "https://example.org/agb")
    }

    // A link is drawn in the theme's accent, as the document the block lays out says.
    function test_linkInTheAccent() {
        const view = makeView("Siehe [die Bedingungen](https://example.org/agb).")
        const drawn = /<a href="https:\/\/example.org\/agb"><span style="[^"]*color:(#[0-9a-fA-F]{6})/.exec(blocks(view)[0].text)
        verify(drawn, blocks(view)[0].text)
        verify(Qt.colorEqual(drawn[1], Theme.accent), drawn[1])
    }

    function test_taskItemsShowTheirBox() {
        const view = makeView("- [ ] offen\n- [x] erledigt")
        const shown = blocks(view)
        compare(shown.length, 2)
        compare(plain(shown[0]), "offen")
        compare(plain(shown[1]), "erledigt")
        const markers = []
        for (const textItem of shown) {
            for (let i = 0; i < textItem.parent.children.length; ++i) {
                const sibling = textItem.parent.children[i]
                if (sibling.objectName === "blockMarker")
                    markers.push(sibling.text)
            }
        }
        compare(markers, ["\u2610", "\u2611"])
    }

    function longText() {
        const parts = ["# Nutzungsbedingungen"]
        for (let i = 1; i <= 60; ++i)
            parts.push("Absatz " + i + " der Bedingungen.")
        parts.push("- erster Punkt\n- zweiter Punkt", "```\ncode bleibt\n```", "| A | B |\n|---|---|\n| a1 | b1 |",
                   "Der letzte Absatz.")
        return parts.join("\n\n")
    }

    function test_pagingKeys_data() {
        return [
            { tag: "with the focus in the view", click: false, modifiers: Qt.NoModifier },
            { tag: "after a click into the text", click: true, modifiers: Qt.NoModifier },
            { tag: "with Ctrl after a click into the text", click: true, modifiers: Qt.ControlModifier },
        ]
    }

    // Home and End reach the text's start and end, wherever the focus lies in the view.
    function test_pagingKeys(data) {
        const view = makeView(longText())
        tryVerify(() => view.contentHeight > view.height)
        view.forceActiveFocus()
        if (data.click)
            mouseClick(blocks(view)[1], 5, 5)
        const top = view.contentY
        keyClick(Qt.Key_PageDown)
        verify(view.contentY > top, "PageDown stays at " + view.contentY)
        keyClick(Qt.Key_End, data.modifiers)
        tryVerify(() => view.atYEnd, 5000 * testTimeoutFactor, "End")
        keyClick(Qt.Key_Home, data.modifiers)
        tryVerify(() => view.atYBeginning, 5000 * testTimeoutFactor, "Home")
    }

    function test_selectAllCopiesTheWholeText_data() {
        return [
            { tag: "with the focus in the view", click: false },
            { tag: "after a click into the text", click: true },
        ]
    }

    // Ctrl+A takes the whole text, the blocks not built yet included; Ctrl+C copies it as plain
    // text, and a press into the text selects anew from there.
    function test_selectAllCopiesTheWholeText(data) {
        const view = makeView(longText())
        view.forceActiveFocus()
        if (data.click)
            mouseClick(blocks(view)[1], 5, 5)
        keyClick(Qt.Key_A, Qt.ControlModifier)
        verify(view.allSelected)
        for (const block of blocks(view))
            compare(block.selectedText.length, block.length, plain(block))
        keyClick(Qt.Key_C, Qt.ControlModifier)
        const copied = clipboardText()
        compare(copied, view.plainText)
        verify(copied.startsWith("Nutzungsbedingungen\nAbsatz 1 der Bedingungen.\n"), copied.substring(0, 60))
        verify(copied.indexOf("zweiter Punkt") > 0)
        verify(copied.indexOf("code bleibt") > 0)
        verify(copied.endsWith("Der letzte Absatz."), copied.substring(copied.length - 40))

        // A block built while the whole text is selected shows selected as well.
        keyClick(Qt.Key_End)
        tryVerify(() => view.atYEnd)
        const last = blocks(view)
        compare(plain(last[last.length - 1]), "Der letzte Absatz.")
        for (const block of last)
            compare(block.selectedText.length, block.length, plain(block))

        mouseClick(last[last.length - 1], 5, 5)
        verify(!view.allSelected)
        for (const block of blocks(view))
            compare(block.selectedText, "", plain(block))
        keyClick(Qt.Key_Home)
        tryVerify(() => view.atYBeginning)
    }

    function test_selectAllAfterAClickIntoASelection_data() {
        return [
            { tag: "into the whole text's selection", dragged: false },
            { tag: "into a dragged selection", dragged: true },
        ]
    }

    // A click into what is selected ends that selection; Ctrl+A then shows every block selected,
    // the clicked one too, and keeps showing it so when the focus moves on (to a dialog's button).
    function test_selectAllAfterAClickIntoASelection(data) {
        const view = makeView(longText())
        view.forceActiveFocus()
        const clicked = blocks(view)[1]
        const end = charCentre(clicked, plain(clicked).length - 1)
        if (data.dragged) {
            const from = charCentre(clicked, 0)
            mousePress(clicked, from.x - 2, from.y)
            mouseMove(clicked, (from.x + end.x) / 2, from.y)
            mouseMove(clicked, end.x, end.y)
            mouseRelease(clicked, end.x, end.y)
            verify(clicked.selectedText.length > 5, clicked.selectedText)
        } else {
            keyClick(Qt.Key_A, Qt.ControlModifier)
            verify(view.allSelected)
        }
        const inside = charCentre(clicked, 3)
        mouseClick(clicked, inside.x, inside.y)
        verify(!view.allSelected)
        compare(clicked.selectedText, "")
        keyClick(Qt.Key_A, Qt.ControlModifier)
        verify(view.allSelected)
        for (const block of blocks(view))
            compare(block.selectedText, plain(block))

        const elsewhere = createTemporaryObject(buttonComponent, testCase, { x: 650 })
        elsewhere.forceActiveFocus()
        verify(!clicked.activeFocus)
        for (const block of blocks(view))
            compare(block.selectedText, plain(block))
        view.selectAll()
        compare(clicked.selectedText, plain(clicked))
        view.copy()
        compare(clipboardText(), view.plainText)
    }
}
