# Sourced by the scripts that install what they need (Debian 12 / Ubuntu).
# pakete_installieren [apt-get option ...] PACKAGE ...: installs the packages
# that are missing, and nothing when all are there.

als_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

pakete_installieren() {
    local optionen=() fehlend=() p
    for p in "$@"; do
        case $p in
            -*) optionen+=("$p") ;;
            *) dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || fehlend+=("$p") ;;
        esac
    done
    if [ ${#fehlend[@]} -gt 0 ]; then
        echo "Installing: ${fehlend[*]}"
        als_root apt-get update -qq
        als_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${optionen[@]}" "${fehlend[@]}"
    fi
}
