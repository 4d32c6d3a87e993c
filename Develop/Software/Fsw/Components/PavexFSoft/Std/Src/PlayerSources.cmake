# The AV player: its parameter binding and the broadcast player task.
