#!/usr/bin/env bash
# Signs a Windows executable in place with Authenticode (SHA-256), through
# Debian's osslsigncode.
#
# Usage: sign-windows.sh EXE
# Environment: VANTOREL_SIGN_CERT       the certificate chain, PEM or DER (SPC)
#              VANTOREL_SIGN_KEY        its private key, PEM or DER
#              VANTOREL_SIGN_PASS_FILE  a file holding the key's password (optional)
#              VANTOREL_SIGN_TIMESTAMP  a timestamp server's address (optional);
#                                       without one the signature is valid only
#                                       while the certificate is
# The key and its password are read from files only: nothing secret goes on a
# command line that other users of the machine can read.
set -euo pipefail
exe=${1:?usage: sign-windows.sh EXE}
: "${VANTOREL_SIGN_CERT:?VANTOREL_SIGN_CERT is not set}"
: "${VANTOREL_SIGN_KEY:?VANTOREL_SIGN_KEY is not set}"

"$(dirname "$0")/install-deps.sh" windows-sign

args=(sign -h sha256 -n "Vantorel Wizard" -certs "$VANTOREL_SIGN_CERT" -key "$VANTOREL_SIGN_KEY")
[ -n "${VANTOREL_SIGN_PASS_FILE:-}" ] && args+=(-readpass "$VANTOREL_SIGN_PASS_FILE")
[ -n "${VANTOREL_SIGN_TIMESTAMP:-}" ] && args+=(-ts "$VANTOREL_SIGN_TIMESTAMP")

signed=$(mktemp "$exe.signing.XXXXXX")
trap 'rm -f "$signed"' EXIT
# osslsigncode will not write over an existing file.
rm -f "$signed"
osslsigncode "${args[@]}" -in "$exe" -out "$signed" >/dev/null
mv -f "$signed" "$exe"
trap - EXIT
echo "Signed $exe"
