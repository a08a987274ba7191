.pragma library

// The middle item of the breadcrumb: the telescope in front, or what stands in for one.
function name(withoutProfile, page, openTelescopeId, activeName) {
    if (withoutProfile)
        return qsTranslate("Main", "Ohne Profil")
    if (page === "telescope" && openTelescopeId === "")
        return qsTranslate("Main", "Neues Teleskop")
    return activeName
}

// The name leads back to the sheet only from the live view of a telescope; on the sheet itself
// it would lead to the page already shown.
function nameActive(page, withoutProfile) {
    return page === "collimation" && !withoutProfile
}

function nameBold(page) {
    return page === "telescope"
}
