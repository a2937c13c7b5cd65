#!/bin/sh
# Usage: unshare --mount ssh_server.sh FOLDER. Starts sshd with the folder's own accounts, as a plain user.
set -eu
folder=$1

# In the private namespaces, process 1 is the shell of scripts/in-test-network.
if ! tr '\0' '\n' </proc/1/cmdline | grep -qx in-test-network; then
    echo "The test SSH server runs only inside the private network." >&2
    exit 1
fi

for file in passwd group shadow; do
    mount --bind "$folder/$file" "/etc/$file"
done
mount -t devpts -o newinstance,ptmxmode=0666 devpts /dev/pts
mount --bind /dev/pts/ptmx /dev/ptmx
echo 0 >/proc/sys/net/ipv4/ip_unprivileged_port_start
exec unshare --user --map-user=1000 --map-group=1000 /usr/sbin/sshd -D -e -f "$folder/sshd_config"
